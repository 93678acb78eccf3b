#!/usr/bin/env bash
# Runs an AT-SPI scenario against a program in its own X server and session
# bus, with Qt's accessibility bridge on (it is off unless a screen reader
# asks; the offscreen platform has none).
# Usage: run_atspi.sh SCENARIO.py PROGRAM
set -euo pipefail
if [ -z "${ATSPI_IN_SESSION:-}" ]; then
  exec env ATSPI_IN_SESSION=1 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" \
    dbus-run-session -- "$0" "$@"
fi
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec /usr/bin/python3 "$@"
