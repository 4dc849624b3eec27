#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the program in a terminal (tmux), as a user would: the title screen
# at its rows and columns, the answers typed at the prompts, the report with a
# braille globe beside it, and exit status 0 with the colours reset.
# Usage: terminal_e2e.sh PATH-TO-JUPITER
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_session.sh"
printf 'Test settings\r\n57\r\n5\r\n15\r\n15\r\n.70\r\n' >"$work/JUPITER.cfg"

# No desktop display in the terminal's environment: the terminal display is chosen.
tmux -u -S "$socket" new-session -d -x 100 -y 30 \
  "cd '$work' && env -u DISPLAY -u WAYLAND_DISPLAY '$program'; echo \"STATUS=\$?\" >'$work/status'; sleep 60"

wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
[ "$(screen | sed -n 1p)" = "                        PHYSICAL EPHEMERIS OF JUPITER" ] || { echo "title row"; screen; exit 1; }
screen | sed -n 20p | grep -q "^                      DO YOU WANT TO CONTINUE (Y/N)?" || { echo "question row"; screen | sed -n 20p | cat -A; exit 1; }
answer ""
wait_for "Run with these values (Y/n) ?"
answer ""
wait_for "Use system date (Y/n)"
answer "n"; wait_for "YR,MO,DAY"; answer "1990,9,15"
wait_for "Use system time (Y/n)"
answer "n"; wait_for "Enter Local Time"; answer "20,0,0"
wait_for "** ANOTHER DATE (Y/N) **?"
screen | sed -n 5p | grep -q '^System I  meridian: 175.32' || { echo "report row 5"; screen; exit 1; }
braille=$(screen | sed -n 4,15p | cut -c40- | LC_ALL=C grep -aoP '\xe2[\xa0-\xa3][\x80-\xbf]' | grep -vxF $'\xe2\xa0\x80' | wc -l)
[ "$braille" -gt 120 ] || { echo "no braille globe ($braille cells)"; screen; exit 1; }
answer "n"
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
grep -q '^STATUS=0$' "$work/status" || { echo "exit: $(cat "$work/status")"; exit 1; }

# Ctrl-C at a question: status 130, and the colours are reset on the way out.
rm -f "$work/status"
tmux -S "$socket" respawn-pane -k \
  "cd '$work' && env -u DISPLAY -u WAYLAND_DISPLAY '$program'; echo \"STATUS=\$?\" >'$work/status'; sleep 60"
tmux -S "$socket" pipe-pane -o "cat >'$work/raw'"
wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
tmux -S "$socket" send-keys C-c
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
grep -q '^STATUS=130$' "$work/status" || { echo "after Ctrl-C: $(cat "$work/status")"; exit 1; }
grep -q $'\x1b\[0m' "$work/raw" || { echo "colours not reset after Ctrl-C"; exit 1; }
# A desktop named that is not there: the terminal serves, silently, and the
# end of the run says on standard error why there was no window.
rm -f "$work/status"
tmux -S "$socket" respawn-pane -k \
  "cd '$work' && env -u WAYLAND_DISPLAY DISPLAY=:987 '$program' 2>'$work/errors'; echo \"STATUS=\$?\" >'$work/status'; sleep 60"
wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
[ ! -s "$work/errors" ] || { echo "the choice of the display wrote: $(cat "$work/errors")"; exit 1; }
answer "N"
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
grep -q '^STATUS=0$' "$work/status" || { echo "with no desktop there: $(cat "$work/status")"; exit 1; }
grep -qx 'jupiter: no window: .*; used the terminal' "$work/errors" || { echo "at the end: $(cat "$work/errors")"; exit 1; }
echo "terminal: title, report and a globe of $braille braille cells; exit status 0; Ctrl-C gives 130;"
echo "  without the desktop it named: the terminal, and at the end \"$(cat "$work/errors")\""
