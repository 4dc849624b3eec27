#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialog's new settings file reaches the disk before it takes the old
# one's name: under strace, the temporary file is flushed (fsync) before it is
# renamed to JUPITER.cfg, and the folder is flushed after the rename. Skipped
# where strace is missing or may not trace.
# Usage: fsync_before_rename.sh PATH-TO-JUPITER
set -euo pipefail
program=$(realpath "$1")
command -v strace >/dev/null || { echo "skipped: strace is not installed"; exit 77; }
. "$(dirname "$0")/../support/scratch.sh"
strace -o /dev/null true 2>/dev/null || { echo "skipped: strace may not trace here"; exit 77; }

# The continue question, the dialog's five defaults, and N at the continue question after it.
(cd "$work" && printf '\n\n\n\n\n\nN\n' |
  strace -f -y -e trace=fsync,fdatasync,rename,renameat,renameat2 -o "$work/calls" "$program" >/dev/null)
# The three calls in their order, on one line.
calls=$(grep -E 'fsync|fdatasync|rename' "$work/calls" | sed 's/^[0-9]* *//' | paste -sd ';')
temporary='JUPITER\.cfg\.[A-Za-z0-9]{6}'
expected="^f(data)?sync\([0-9]+<$work/$temporary>\) += 0;"
expected+="rename(at2?)?\(.*\"$temporary\", .*\"JUPITER\.cfg\".*\) += 0;"
expected+="f(data)?sync\([0-9]+<$work>\) += 0$"
grep -qE "$expected" <<<"$calls" || { echo "FAIL: not fsync, rename, fsync of the folder: $calls"; exit 1; }
echo "the new settings file was flushed, renamed, and its folder flushed"
