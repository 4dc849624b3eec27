#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program in a real X window under Xvfb, as a user would: typed
# answers through the title, the settings dialog, the confirmation and a typed
# date and time, then a screenshot whose report text and globe limb are
# checked at their places in the 4:3 picture, then "n" and exit status 0.
# Usage: window_e2e.sh PATH-TO-JUPITER PATH-TO-CHECKER
set -euo pipefail
program=$(realpath "$1")
checker=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
require_tools Xvfb xdotool import
start_xvfb

cd "$work"
start_jupiter "$program"
window=$(timeout 20 xdotool search --sync --name "Physical Ephemeris of Jupiter" | head -n1)

type_line() {  # text, then Enter
  [ -n "$1" ] && xdotool type --window "$window" --delay 15 "$1"
  xdotool key --window "$window" Return
  sleep 0.3
}
type_line ""            # continue
for _ in 1 2 3 4 5; do type_line ""; done  # the dialog's defaults
type_line ""            # continue again after the start over
type_line ""            # run with these values
type_line "n"; type_line "1990,9,15"
type_line "n"; type_line "20,0,0"
sleep 0.5
import -window "$window" "$work/window.png"
/usr/bin/python3 "$checker" "$work/window.png"

kill -0 "$jupiter_pid" 2>/dev/null || { echo "jupiter ended before the last answer"; exit 1; }

# Idle at the question, once the cursor has stopped blinking, the window
# costs no CPU: at most one clock tick (10 ms) in three seconds.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$jupiter_pid/stat"; }
sleep 11
before=$(cpu_ticks); sleep 3; after=$(cpu_ticks)
[ $((after - before)) -le 1 ] || { echo "idle window used $((after - before)) ticks in 3 s"; exit 1; }
xdotool type --window "$window" --delay 15 "n"
# The program may close its window between the key's press and release, so
# xdotool's complaint about the release is not a failure; the status decides.
xdotool key --window "$window" Return 2>/dev/null || true
status=0
wait "$jupiter_pid" || status=$?
jupiter_pid=
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/stderr"; exit 1; }
grep -q '^Configuration file for JUPITER Ephemeris' "$work/JUPITER.cfg"
echo "window: result screen checked, $((after - before)) ticks idle in 3 s, exit status 0"
