# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by test scripts: a scratch folder $work, removed however the script
# ends, and fail MESSAGE, which says it on standard error and ends the test.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
