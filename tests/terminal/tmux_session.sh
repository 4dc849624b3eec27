# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the terminal tests: a scratch folder for one run and the tmux
# servers started in it (sockets $work/tmux*), all removed on exit.
#   $work, $socket (the tmux server the helpers talk to, $work/tmux at first)
#   screen               the pane as text
#   wait_for TEXT        waits up to 10 s for TEXT on the pane, or fails
#   answer TEXT          types TEXT and Enter
export LC_ALL=C.UTF-8
command -v tmux >/dev/null || { echo "skipped: tmux is not installed"; exit 77; }

work=$(mktemp -d)
socket="$work/tmux"
stop_tmux() {
  for server in "$work"/tmux*; do [ -S "$server" ] && { tmux -S "$server" kill-server 2>/dev/null || true; }; done
  rm -rf "$work"
}
trap stop_tmux EXIT

screen() { tmux -S "$socket" capture-pane -p; }
wait_for() {
  for _ in $(seq 100); do screen | grep -qF -- "$1" && return 0; sleep 0.1; done
  echo "never saw: $1"; screen; exit 1
}
answer() { tmux -S "$socket" send-keys -l -- "$1"; tmux -S "$socket" send-keys Enter; }
