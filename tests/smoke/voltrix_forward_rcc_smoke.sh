#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the forward calculator,
# estimates the area product and designs for a typed core area, then opens
# the RCC calculator and calculates with the defaults; checks that each
# screenshot shows a drawn window rather than an empty screen.
# Usage: voltrix_forward_rcc_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
mkdir -p "$shots"

if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_IN_XVFB:-}" ]; then
  exec env SMOKE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

menu=$(timeout 30 xdotool search --sync --name '^Voltrix Cal Beta1.0    $' | head -1)
sleep 1

# Buttons and fields in their dialogs' client pixels (dialog units × 1.5).
click_at() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# The forward button "正激" (152, 24; 54 × 18).
click_at "$menu" 268 49
forward=$(timeout 30 xdotool search --sync --name '^正激变换器 Forward$' | head -1)
sleep 1
import -window root "$shots/voltrix-forward.png"
xdotool windowfocus --sync "$forward"
click_at "$forward" 102 447   # 计算(&C)
# Enter in a field does nothing in this dialog.
click_at "$forward" 343 397   # the core's Ae field
xdotool type --window "$forward" "200"
xdotool key --window "$forward" Return
sleep 0.5
click_at "$forward" 297 447   # 验证(&R)
sleep 0.5
import -window root "$shots/voltrix-forward-designed.png"
xdotool windowfocus --sync "$forward" key Escape
sleep 0.5

# The RCC button (87, 54; 54 × 18).
xdotool windowfocus --sync "$menu"
click_at "$menu" 171 94
rcc=$(timeout 30 xdotool search --sync --name '^RCC变换器 Ringing choke converter$' | head -1)
sleep 1
import -window root "$shots/voltrix-rcc.png"
xdotool windowfocus --sync "$rcc"
xdotool key --window "$rcc" Return
sleep 1
import -window root "$shots/voltrix-rcc-calculated.png"

# Esc closes the calculator, Esc again closes the menu and ends the program.
xdotool windowfocus --sync "$rcc" key Escape
sleep 0.5
xdotool windowfocus --sync "$menu" key Escape
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "the program did not end on Esc"; exit 1; fi
wait $pid || { echo "the program exited with an error"; exit 1; }
trap - EXIT

for shot in "$shots"/voltrix-forward*.png "$shots"/voltrix-rcc*.png; do
  colours=$(convert "$shot" -format %k info:)
  echo "$(basename "$shot"): $colours colours"
  if [ "$colours" -lt 16 ]; then echo "blank screenshot: $shot"; exit 1; fi
done
