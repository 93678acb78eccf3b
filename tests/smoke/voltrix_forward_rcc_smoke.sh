#!/usr/bin/env bash
# Starts Voltrix Cal in a real X server, opens the forward calculator,
# estimates the area product and designs for a typed core area, then opens
# the RCC calculator and calculates with the defaults; checks that each
# screenshot shows a drawn window rather than an empty screen.
# Usage: voltrix_forward_rcc_smoke.sh PROGRAM SHOT_DIR
set -euo pipefail
program="$1"
shots="$2"
. "$(dirname "$0")/smoke_common.sh"
smoke_start "$program" "$shots" "$0" "$@"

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

smoke_finish "$rcc" "$shots" 'voltrix-forward*.png'
check_screenshots "$shots"/voltrix-rcc*.png
