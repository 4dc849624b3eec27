#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The terminal display under tmux, from an interactive shell, as a user would
# meet it: nothing written while the display is chosen (no desktop, no
# XDG_RUNTIME_DIR), a notice while the pane is smaller than 80 x 25 and the
# screen again once it is large enough, cursor and function keys kept out of
# the answers, the whole screen drawn again after a resize and after Ctrl-Z
# and fg, and the terminal left in line mode with echo after the end and
# after Ctrl-C.
# Usage: terminal_keys_and_size_e2e.sh PATH-TO-JUPITER
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_session.sh"
printf 'Test settings\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n' >"$work/JUPITER.cfg"

tmux -u -S "$socket" -f /dev/null new-session -d -x 100 -y 30 "cd '$work' && PS1='$ ' bash --norc --noprofile -i"
tmux -S "$socket" set-option -g window-size manual
tmux -S "$socket" pipe-pane -o "cat >'$work/raw'"
wait_gone() {  # text
  for _ in $(seq 100); do screen | grep -qF -- "$1" || return 0; sleep 0.1; done
  echo "still there: $1"; screen; exit 1
}
keys() { tmux -S "$socket" send-keys "$@"; }
resize() { tmux -S "$socket" resize-window -x "$1" -y "$2"; }
# The program, then its status and the terminal's modes into files, as one
# job: Ctrl-Z stops all of it, and fg lets it go on.
cat >"$work/run.sh" <<RUN
env -u DISPLAY -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=wayland-jupiter-test '$program'
status=\$?
stty -a >stty
echo STATUS=\$status >status
RUN
run_program() {
  rm -f "$work/status"
  answer "bash run.sh"
}
wait_for_status() {  # expected status
  for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
  grep -q "^STATUS=$1\$" "$work/status" || { echo "exit: $(cat "$work/status" 2>/dev/null)"; screen; exit 1; }
  grep -qw -- '-icanon\|-echo' "$work/stty" && { echo "terminal left without line mode or echo:"; cat "$work/stty"; exit 1; }
  true
}
report_shown() {
  wait_for "** ANOTHER DATE (Y/N) **?"
  screen | sed -n 5p | grep -q '^System I  meridian: 175.32' || { echo "report row 5 after $1"; screen; exit 1; }
  screen | sed -n 3p | grep -q '^Date (Y,M,D): 1990 , 9 , 16' || { echo "report row 3 after $1"; screen; exit 1; }
}

wait_for "$"
run_program
wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
if grep -aq "XDG_RUNTIME_DIR is" "$work/raw"; then echo "the display choice wrote to the terminal"; exit 1; fi

# Too small: one line that says so, and no keys taken meanwhile.
resize 60 20
wait_for "jupiter needs 80 x 25, has 60 x 20"
[ "$(screen | grep -c .)" -eq 1 ] || { echo "more than the notice in a small terminal"; screen; exit 1; }
answer "x"
sleep 0.3  # read while the pane is small
resize 100 30
wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
[ "$(screen | sed -n 1p)" = "                        PHYSICAL EPHEMERIS OF JUPITER" ] || { echo "title after the resize"; screen; exit 1; }
[ "$(screen | sed -n 20p)" = "                      DO YOU WANT TO CONTINUE (Y/N)?" ] || { echo "question row"; screen; exit 1; }
answer ""
wait_for "Run with these values (Y/n) ?"
answer ""

# Cursor and function keys between the typed characters change nothing.
wait_for "Use system date (Y/n)"
keys Escape; sleep 0.2; keys -l x; keys BSpace Left Up F1 F5 Home; keys -l n; keys Down End Enter
wait_for "YR,MO,DAY"
keys -l "1990,9"; keys Left Left Right; keys -l ",15"; keys Enter
wait_for "Use system time (Y/n)"
answer "n"; wait_for "Enter Local Time"; answer "20,0,0"
report_shown "typing"
screen | grep -q "Redo from start" && { echo "an answer was refused"; screen; exit 1; }

# A stop and a resize each draw the whole screen again.
keys C-z
wait_for "Stopped"
last_colours=$(grep -ao $'\x1b\[[0-9;]*m' "$work/raw" | tail -n1)
[ "$last_colours" = $'\x1b[0m' ] || { echo "the shell got the program's colours at Ctrl-Z"; exit 1; }
answer "fg"
wait_gone "Stopped"  # the whole screen drawn again
report_shown "Ctrl-Z and fg"
resize 70 40
wait_for "jupiter needs 80 x 25, has 70 x 40"
resize 90 26
report_shown "a resize"
answer "n"
wait_for_status 0

# Ctrl-C at a question: status 130, line mode, echo and colours back.
run_program
wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
keys C-c
wait_for_status 130
tail -c 200 "$work/raw" | grep -q $'\x1b\[0m' || { echo "colours not reset after Ctrl-C"; exit 1; }
echo "terminal: silent choice, size notice, keys, repaint after Ctrl-Z, fg and resizes; terminal restored"
