# Steps the Voltrix Cal smoke scripts share; sourced by them, not run alone.

# Re-runs the calling script (with its arguments) in an X server of its own
# unless it already runs in one, and puts Qt on that server.
run_in_xvfb() {
  if [ -z "${DISPLAY:-}" ] || [ -z "${SMOKE_IN_XVFB:-}" ]; then
    exec env SMOKE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24 -nolisten tcp" "$0" "$@"
  fi
  export QT_QPA_PLATFORM=xcb
}

# Starts the program in the background (killed if the script stops early)
# and waits for its menu window; sets `pid` and `menu`.
start_program() {
  "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  menu=$(timeout 30 xdotool search --sync --name '^Voltrix Cal Beta1.0    $' | head -1)
  sleep 1
}

# Esc on the menu closes it and ends the program: waits for the process,
# fails when it stays or exits with an error, and drops the kill trap.
end_program_from_menu() {
  local menu="$1" pid="$2"
  xdotool windowfocus --sync "$menu" key Escape
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "the program did not end on Esc"; exit 1; fi
  wait "$pid" || { echo "the program exited with an error"; exit 1; }
  trap - EXIT
}

# Each screenshot given shows a drawn window rather than an empty screen.
check_screenshots() {
  local shot colours
  for shot in "$@"; do
    colours=$(convert "$shot" -format %k info:)
    echo "$(basename "$shot"): $colours colours"
    if [ "$colours" -lt 16 ]; then echo "blank screenshot: $shot"; exit 1; fi
  done
}

# smoke_start PROGRAM SHOT_DIR SCRIPT ARGS...: the usual opening of a script:
# its folder for screenshots, an X server, the program and its menu window.
smoke_start() {
  local program="$1" shots="$2"
  shift 3
  mkdir -p "$shots"
  run_in_xvfb "$@"
  start_program "$program"
}

# smoke_finish WINDOW SHOT_DIR PATTERN: Esc closes the calculator WINDOW and
# then the menu, which must end the program cleanly; every screenshot
# matching PATTERN must show a drawn window.
smoke_finish() {
  local window="$1" shots="$2" pattern="$3"
  xdotool windowfocus --sync "$window" key Escape
  sleep 0.5
  end_program_from_menu "$menu" "$pid"
  # shellcheck disable=SC2086
  check_screenshots "$shots"/$pattern
}
