#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the full-bridge calculator,
# calculates with the defaults, and checks that each screenshot shows a
# drawn window rather than an empty screen.
# Usage: voltrix_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
. "$(dirname "$0")/smoke_common.sh"
smoke_start "$program" "$shots" "$0" "$@"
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

smoke_finish "$bridge" "$shots" 'voltrix-*.png'
