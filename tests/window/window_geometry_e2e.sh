#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under a bare X server (Xvfb, no window manager): it tells the X
# server its smallest size (640 x 480) and keeps to it, the picture fills the
# largest 4:3 area after F11, after F11 again and after a resize, and closing
# the window at a question ends the program quietly with status 0.
# Usage: window_geometry_e2e.sh PATH-TO-JUPITER PATH-TO-CLOSE-WINDOW PATH-TO-CHECKER
set -euo pipefail
program=$(realpath "$1")
close_window=$(realpath "$2")
checker=$(realpath "$3")
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_session.sh"
require_tools Xvfb xdotool xwininfo xprop import
start_xvfb

cd "$work"
printf 'Test settings\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n' >JUPITER.cfg
start_jupiter "$program"
window=$(timeout 20 xdotool search --sync --name "Physical Ephemeris of Jupiter" | head -n1)
sleep 0.5

size() { xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}'; }
expect_size() {  # WIDTHxHEIGHT after STEP
  [ "$(size)" = "$1" ] || { echo "after $2 the window is $(size), not $1"; exit 1; }
}
shot() { sleep 0.7; import -window "$window" "$work/$1.png"; }

xprop -id "$window" WM_NORMAL_HINTS | grep -q "program specified minimum size: 640 by 480" ||
  { echo "no minimum size for the window manager"; xprop -id "$window" WM_NORMAL_HINTS; exit 1; }
expect_size 960x720 "opening"
shot windowed
xdotool key --window "$window" F11
shot full-screen
expect_size 1280x1024 "F11"
xdotool key --window "$window" F11
shot windowed-again
expect_size 960x720 "F11 again"
xdotool windowsize "$window" 1000 600
shot resized
expect_size 1000x600 "a resize"
xdotool windowsize "$window" 400 300
sleep 0.7
expect_size 640x480 "a resize below the minimum"
/usr/bin/python3 "$checker" "$work"/{windowed,full-screen,windowed-again,resized}.png

"$close_window" "$window"
status=0
wait "$jupiter_pid" || status=$?
jupiter_pid=
[ "$status" -eq 0 ] || { echo "closing the window: exit status $status"; exit 1; }
[ ! -s "$work/stderr" ] || { echo "closing the window wrote:"; cat "$work/stderr"; exit 1; }
echo "window: minimum 640 x 480, the picture whole after F11, F11 and resizes; closed with status 0"
