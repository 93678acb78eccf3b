#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the flyback calculator, enters
# a core, runs the estimate, the design and the snubber in continuous mode,
# checks that Enter keeps the dialog open, repeats in discontinuous mode, and
# checks that each screenshot shows a drawn window rather than an empty screen.
# Usage: voltrix_flyback_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
. "$(dirname "$0")/smoke_common.sh"
smoke_start "$program" "$shots" "$0" "$@"

# The flyback button, in the menu's client pixels (dialog units × 1.5).
xdotool mousemove --window "$menu" 171 49 click 1
flyback=$(timeout 30 xdotool search --sync --name '^反激变换器  Flyback$' | head -1)
sleep 1
import -window root "$shots/voltrix-flyback.png"

# Types into the edit at the given client pixel, replacing its text.
enter() {
  xdotool windowfocus --sync "$flyback"
  xdotool mousemove --window "$flyback" "$1" "$2" click --repeat 3 1
  xdotool key --window "$flyback" ctrl+a BackSpace
  xdotool type --window "$flyback" "$3"
}
design() {
  enter 369 380 40.2   # Ae
  enter 369 402 44.6   # Le
  for key in alt+c alt+r alt+k; do
    xdotool windowfocus --sync "$flyback" key "$key"
    sleep 0.5
  done
}

design
import -window root "$shots/voltrix-flyback-ccm.png"

# Enter in a field must leave the dialog and its design in place.
xdotool windowfocus --sync "$flyback" key Return
sleep 0.5
if ! xdotool search --name '^反激变换器  Flyback$' >/dev/null; then
  echo "Enter closed the flyback dialog"; exit 1
fi

# Discontinuous mode: the mode list's second item.
xdotool mousemove --window "$flyback" 195 40 click 1
sleep 0.5
xdotool key Down Return
sleep 0.5
design
import -window root "$shots/voltrix-flyback-dcm.png"

smoke_finish "$flyback" "$shots" 'voltrix-flyback*.png'
