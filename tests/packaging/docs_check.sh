#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every man page renders without a warning, the desktop entry validates, and
# the package, the man page and the build name the same version.
# Usage: docs_check.sh SOURCE_DIR
set -euo pipefail
source=$1
status=0
for page in "$source"/man/*.1; do
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "FAIL: $page: $warnings" >&2; status=1; }
done
# Hints too: an entry with two main categories would appear twice in a menu.
report=$(desktop-file-validate "$source/jupiter.desktop" 2>&1) && [ -z "$report" ] ||
  { echo "FAIL: jupiter.desktop: $report" >&2; status=1; }
version=$(sed -n 's/^project(jupiter VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
package=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
page=$(sed -n 's/^\.TH JUPITER 1 [^ ]* "jupiter \([0-9.]*\)".*/\1/p' "$source/man/jupiter.1")
[ -n "$version" ] && [ "$package" = "$version" ] && [ "$page" = "$version" ] ||
  { echo "FAIL: versions differ: CMakeLists.txt '$version', debian/changelog '$package', jupiter.1 '$page'" >&2; status=1; }
exit $status
