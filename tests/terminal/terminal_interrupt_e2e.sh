#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A signal at the failure report's wait in a terminal (tmux): the report
# waits for a key with echo and line mode off; Ctrl-C, SIGTERM and a hang-up
# there must end the program with 128 + the signal's number and leave the
# terminal as it was: echo and line mode back on, colours reset, cursor shown.
# Usage: terminal_interrupt_e2e.sh PATH-TO-JUPITER
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/tmux_session.sh"
# A time zone beyond double range: accepting the values ends in the failure report.
printf 'Test settings\r\n57\r\n1e999\r\n15\r\n15\r\n.70\r\n' >"$work/JUPITER.cfg"


# send: how the signal comes (keys for tmux, or a signal name for kill); the expected status.
for case in "C-c 130" "TERM 143" "HUP 129"; do
  read -r send expected <<<"$case"
  rm -f "$work/status" "$work/stty" "$work/raw" "$work/pid"
  # The shell in the pane reports the status and the terminal's modes after the program.
  socket="$work/tmux-$send"
  tmux -u -S "$socket" new-session -d -x 100 -y 30 \
    "cd '$work' && env -u DISPLAY -u WAYLAND_DISPLAY sh -c 'echo \$\$ >pid; exec \"\$0\"' '$program'; echo \"STATUS=\$?\" >'$work/status'; stty -a >'$work/stty'; sleep 60"
  tmux -S "$socket" pipe-pane -o "cat >'$work/raw'"
  wait_for "DO YOU WANT TO CONTINUE (Y/N)?"
  tmux -S "$socket" send-keys Enter
  wait_for "Run with these values (Y/n) ?"
  tmux -S "$socket" send-keys Enter
  wait_for "Hit any key to return to system"
  sleep 0.2  # the key wait has begun
  if [ "$send" = C-c ]; then tmux -S "$socket" send-keys C-c; else kill -s "$send" "$(cat "$work/pid")"; fi
  for _ in $(seq 20); do [ -s "$work/stty" ] && break; sleep 0.05; done
  [ -s "$work/stty" ] || { echo "$send: not ended within a second"; screen; exit 1; }
  grep -q "^STATUS=$expected\$" "$work/status" || { echo "$send: $(cat "$work/status"), not $expected"; exit 1; }
  for mode in icanon echo; do
    grep -qE "(^| )$mode( |\$)" "$work/stty" || { echo "$send: $mode left off"; cat "$work/stty"; exit 1; }
  done
  grep -q $'\x1b\[0m' "$work/raw" || { echo "$send: colours not reset"; exit 1; }
  grep -q $'\x1b\[?25h' "$work/raw" || { echo "$send: cursor not shown again"; exit 1; }
  echo "$send at the failure report: status $expected, echo and line mode on, colours reset"
done
