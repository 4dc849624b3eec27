#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the given test program as an ordinary user, for the tests of file
# permissions that the superuser would pass by: as root through setpriv as
# "nobody", otherwise as the current user.
# Usage: as_unprivileged_user.sh PROGRAM ARGUMENTS...
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then exec "$@"; fi
command -v setpriv >/dev/null || { echo "skipped: setpriv is not installed"; exit 77; }
nobody=$(id -u nobody) || { echo "skipped: no user nobody"; exit 77; }
runner=(setpriv --reuid="$nobody" --regid="$(id -g nobody)" --clear-groups)
"${runner[@]}" test -x "$1" || { echo "skipped: $1 is not reachable for nobody"; exit 77; }
cd /tmp
exec "${runner[@]}" "$@"
