#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# jupiter-tables in an 80-column terminal (tmux), as an observer runs it:
# the text table fits the terminal's lines and says how to see every column,
# while the same command piped keeps every column.
# Usage: terminal_columns_e2e.sh PATH-TO-JUPITER-TABLES
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/../terminal/tmux_session.sh"

listing=(--from 2026-12-24T18:00Z --to 2026-12-24T23:00Z --site 52.52,13.405,34 --zone Europe/Berlin)
tmux -u -S "$socket" new-session -d -x 80 -y 24 \
  "'$program' ${listing[*]}; echo \"STATUS=\$?\"; sleep 60"
wait_for "STATUS="
screen | grep -q '^STATUS=0$' || { echo "status"; screen; exit 1; }
screen | sed -n 1p | grep -qx 'columns chosen for an 80-column terminal; --columns all lists every one' ||
  { echo "no line about the columns"; screen; exit 1; }
screen | sed -n 2p | grep -qE '^ +utc +cm1 +cm2 +cm3 +alt +az +sun_alt$' || { echo "header"; screen; exit 1; }
# One line of the pane for each of the six rows: none wrapped.
[ "$(screen | grep -cE '^2026-12-2[45]T[0-9:]{8}\+01:00 ')" = 6 ] || { echo "rows wrapped"; screen; exit 1; }

# Piped, every column of the table as before.
header=$("$program" "${listing[@]}" | head -1)
for column in delta_t_source position_source cm3_lit light_time; do
  grep -qw "$column" <<<"$header" || { echo "piped header without $column: $header"; exit 1; }
done
echo "the terminal's table fits 80 columns; piped, every column"
