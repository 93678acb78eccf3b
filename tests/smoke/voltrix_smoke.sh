#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the full-bridge calculator,
# calculates with the defaults, and checks that each screenshot shows a
# drawn window rather than an empty screen.
# Usage: voltrix_smoke.sh PROGRAM SHOT_DIR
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
import -window root "$shots/voltrix-menu.png"

# The full-bridge button, in the menu's client pixels (dialog units × 1.5).
xdotool mousemove --window "$menu" 366 94 click 1
bridge=$(timeout 30 xdotool search --sync --name '^全桥变换器设计 Full Bridge$' | head -1)
sleep 1
import -window root "$shots/voltrix-full-bridge.png"
xdotool windowfocus --sync "$bridge"
xdotool key --window "$bridge" Return
sleep 1
import -window root "$shots/voltrix-full-bridge-calculated.png"

# Esc closes the calculator, Esc again closes the menu and ends the program.
xdotool windowfocus --sync "$bridge" key Escape
sleep 0.5
xdotool windowfocus --sync "$menu" key Escape
for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "the program did not end on Esc"; exit 1; fi
wait $pid || { echo "the program exited with an error"; exit 1; }
trap - EXIT

for shot in "$shots"/voltrix-*.png; do
  colours=$(convert "$shot" -format %k info:)
  echo "$(basename "$shot"): $colours colours"
  if [ "$colours" -lt 16 ]; then echo "blank screenshot: $shot"; exit 1; fi
done
