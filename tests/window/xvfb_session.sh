# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window tests: a private X server and a scratch folder for
# one run, both removed on exit, whatever way the test ends.
#   require_tools TOOL...   exits 77 (skipped) when one is not installed
#   start_xvfb              makes $work, starts Xvfb and exports DISPLAY;
#                           $jupiter_pid, when set, is killed on exit
#                           (with $jupiter_kill_signal, TERM by default)
#   start_jupiter PROGRAM   starts it in the background in the current
#                           folder, on no input, its output in $work/stdout
#                           and $work/stderr; sets $jupiter_pid
require_tools() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
}

start_xvfb() {
  work=$(mktemp -d)
  trap stop_xvfb EXIT
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# A script's background command starts with Ctrl-C and SIGQUIT ignored,
# which the program keeps: the window's program gets them at their defaults,
# as when a user starts it.
start_jupiter() {
  env --default-signal=INT,QUIT "$1" </dev/null >"$work/stdout" 2>"$work/stderr" &
  jupiter_pid=$!
}

stop_xvfb() {
  [ -n "${jupiter_pid:-}" ] && kill "-${jupiter_kill_signal:-TERM}" "$jupiter_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
