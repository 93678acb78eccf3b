# Shared steps of the Voltrix Cal smoke scripts; sourced, not run.
# smoke_start PROGRAM SHOT_DIR SCRIPT ARGS...: re-runs SCRIPT inside Xvfb
# unless already there, starts the program and waits for its menu window
# ($menu; the program's pid is $pid).
smoke_start() {
  local program="$1" shots="$2" script="$3"
  shift 3
  mkdir -p "$shots"
  if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_IN_XVFB:-}" ]; then
    exec env SMOKE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$script" "$@"
  fi
  export QT_QPA_PLATFORM=xcb
  "$program" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  menu=$(timeout 30 xdotool search --sync --name '^Voltrix Cal Beta1.0    $' | head -1)
  sleep 1
}

# smoke_finish WINDOW SHOT_DIR PATTERN: Esc closes the calculator WINDOW, Esc
# again closes the menu and must end the program cleanly; then every
# screenshot matching PATTERN must show a drawn window, not an empty screen.
smoke_finish() {
  local window="$1" shots="$2" pattern="$3"
  xdotool windowfocus --sync "$window" key Escape
  sleep 0.5
  xdotool windowfocus --sync "$menu" key Escape
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then echo "the program did not end on Esc"; exit 1; fi
  wait $pid || { echo "the program exited with an error"; exit 1; }
  trap - EXIT
  local shot colours
  for shot in "$shots"/$pattern; do
    colours=$(convert "$shot" -format %k info:)
    echo "$(basename "$shot"): $colours colours"
    if [ "$colours" -lt 16 ]; then echo "blank screenshot: $shot"; exit 1; fi
  done
}
