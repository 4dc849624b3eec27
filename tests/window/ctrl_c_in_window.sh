#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl-C in the window: SIGINT to the program while its window waits at the
# first question ends it with status 130 (128 + SIGINT), the window's code
# (a module of its own) seeing the very flag the program's handler sets.
# Usage: ctrl_c_in_window.sh PATH-TO-JUPITER
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
jupiter_kill_signal=KILL
require_tools Xvfb xdotool
start_xvfb

cd "$work"
start_jupiter "$program"
timeout 20 xdotool search --sync --name "Physical Ephemeris of Jupiter" >/dev/null ||
  { echo "no window opened"; cat "$work/stderr"; exit 1; }
sleep 0.5
kill -INT "$jupiter_pid"
# The window looks at the flag at least once a second.
for _ in $(seq 50); do kill -0 "$jupiter_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$jupiter_pid" 2>/dev/null && { echo "the program still runs 5 s after SIGINT"; exit 1; }
status=0
wait "$jupiter_pid" || status=$?
jupiter_pid=
[ "$status" -eq 130 ] || { echo "exit status $status after SIGINT, not 130"; cat "$work/stderr"; exit 1; }
echo "window: SIGINT ended the program with status 130"
