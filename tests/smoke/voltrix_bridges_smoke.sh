#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the push-pull and the
# half-bridge calculators from the menu, calculates in each (the push-pull
# once more with a duty ratio that draws its warning), and checks that each
# screenshot shows a drawn window rather than an empty screen.
# Usage: voltrix_bridges_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
. "$(dirname "$0")/smoke_common.sh"
smoke_start "$program" "$shots" "$0" "$@"
rm -f "$shots"/bridges-*.png

# Opens a calculator by its menu button (client pixels: dialog units × 1.5),
# shoots it fresh and after Enter has calculated; prints its window.
open_and_calculate() {
  local x="$1" y="$2" caption="$3" name="$4" window
  xdotool windowfocus --sync "$menu"
  xdotool mousemove --window "$menu" "$x" "$y" click 1
  window=$(timeout 30 xdotool search --sync --name "^$caption\$" | head -1)
  sleep 1
  import -window root "$shots/bridges-$name.png"
  xdotool windowfocus --sync "$window"
  xdotool key --window "$window" Return
  sleep 0.5
  import -window root "$shots/bridges-$name-calculated.png"
  echo "$window"
}

pushpull=$(open_and_calculate 269 95 '推挽变换器设计 PUSH PULL' push-pull)
# The duty ratio field (dialog units 85, 149; 40 × 12): 0.9 draws the warning.
xdotool mousemove --window "$pushpull" 158 232 click 1
xdotool key --window "$pushpull" ctrl+a
xdotool type --window "$pushpull" 0.9
xdotool key --window "$pushpull" Return
warning=$(timeout 30 xdotool search --sync --onlyvisible --name "^$(basename "$program")\$" | head -1)
sleep 0.5
import -window root "$shots/bridges-push-pull-warning.png"
xdotool windowfocus --sync "$warning" key Return
sleep 0.5
import -window root "$shots/bridges-push-pull-high-duty.png"
xdotool windowfocus --sync "$pushpull" key Escape
sleep 0.5

halfbridge=$(open_and_calculate 366 50 '半桥变换器 Half Bridge' half-bridge)
xdotool windowfocus --sync "$halfbridge" key Escape
sleep 0.5

end_program_from_menu "$menu" "$pid"

check_screenshots "$shots"/bridges-*.png
