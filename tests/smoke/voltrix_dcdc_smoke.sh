#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the DC-DC calculator, and goes
# through the three topologies (and discontinuous conduction) with the
# keyboard and the mouse, calculating each. Checks that every screenshot
# shows a drawn window and that the schematic changes with the topology.
# Usage: voltrix_dcdc_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
. "$(dirname "$0")/smoke_common.sh"
smoke_start "$program" "$shots" "$0" "$@"

# Places in the dialogs' client pixels (dialog units × 1.5).
xdotool mousemove --window "$menu" 60 49 click 1  # "DC-DC"
dlg=$(timeout 30 xdotool search --sync --name '^DC-DC变换器$' | head -1)
sleep 1

shot() {  # the calculator window alone, and the whole screen
  sleep 0.7
  import -window "$dlg" "$shots/dcdc-$1.png"
  import -window root "$shots/dcdc-$1-screen.png"
}
calculate() { xdotool mousemove --window "$dlg" 97 420 click 1; }
next_item() {  # the next item of a combo box, chosen with the arrow key
  xdotool mousemove --window "$dlg" "$1" "$2" click 1
  xdotool windowfocus --sync "$dlg" key --window "$dlg" Down
}
set_field() {
  xdotool mousemove --window "$dlg" "$1" "$2" click --repeat 3 1
  xdotool key --window "$dlg" ctrl+a type --window "$dlg" "$3"
}

shot buck-open
calculate
shot buck
next_item 110 38  # topology: boost
set_field 142 133 36  # output voltage
calculate
shot boost
next_item 110 38  # topology: buck-boost
calculate
shot buck-boost
next_item 110 62  # mode: discontinuous
calculate
shot buck-boost-dcm

smoke_finish "$dlg" "$shots" 'dcdc-*.png'

# The schematic's destination rectangle must differ between the topologies.
schematic() { convert "$shots/dcdc-$1.png" -crop 218x140+370+19 +repage "$shots/schematic-$1.png"; }
for t in buck boost buck-boost; do schematic "$t"; done
for pair in "buck boost" "boost buck-boost" "buck buck-boost"; do
  set -- $pair
  differing=$(compare -metric AE "$shots/schematic-$1.png" "$shots/schematic-$2.png" null: 2>&1 || true)
  echo "schematic $1 vs $2: $differing pixels differ"
  if [ "${differing%%.*}" -lt 200 ]; then echo "the schematic did not follow the topology"; exit 1; fi
done
