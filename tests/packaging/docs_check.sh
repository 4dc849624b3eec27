#!/usr/bin/env bash
# Every man page renders without a warning and the desktop entry validates.
# Usage: docs_check.sh SOURCE_DIR
set -euo pipefail
source=$1
status=0
for page in "$source"/man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; status=1; }
done
# Hints are left out: the menu categories the entry needs name two main ones.
report=$(desktop-file-validate --no-hints "$source/jupiter.desktop" 2>&1) && [ -z "$report" ] ||
  { echo "FAIL: jupiter.desktop: $report" >&2; status=1; }
exit $status
