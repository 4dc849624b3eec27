#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's piped examples as a reader would copy them: the one for a
# fresh directory, then the shorter one in the directory the first has left
# with a JUPITER.cfg. Both must end with the report and status 0.
# Usage: readme_piped_example.sh PATH-TO-README PATH-TO-JUPITER
set -euo pipefail
readme=$(realpath "$1")
program=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

example=$(grep -m1 '^cd "$(mktemp -d)" && printf ' "$readme") || { echo "no fresh-directory example in the README"; exit 1; }
[[ "$example" == *'| "$OLDPWD/build/jupiter"' ]] || { echo "the example does not run build/jupiter: $example"; exit 1; }
example=${example%'"$OLDPWD/build/jupiter"'}'"$JUPITER"'
answers=$(grep -o "(\`printf '[^']*'\`)" "$readme" | head -n1 | sed "s/^(\`//; s/\`)\$//") ||
  { echo "no example for an existing JUPITER.cfg in the README"; exit 1; }

check() {  # name, transcript file, status
  [ "$3" -eq 0 ] || { echo "$1: exit status $3"; cat "$2"; exit 1; }
  grep -q '^System I  meridian: 175.32$' "$2" || { echo "$1: no report"; cat "$2"; exit 1; }
  tail -n1 "$2" | grep -qF '** ANOTHER DATE (Y/N) **? n' || { echo "$1: did not end at another date"; exit 1; }
}

status=0
(cd "$work" && TMPDIR="$work" JUPITER="$program" bash -c "$example; pwd >'$work/fresh'") >"$work/out" || status=$?
check "fresh directory" "$work/out" "$status"
fresh=$(cat "$work/fresh")
[ "$fresh" != "$work" ] && [ -f "$fresh/JUPITER.cfg" ] || { echo "the example left no JUPITER.cfg in its new directory"; exit 1; }

status=0
(cd "$fresh" && bash -c "$answers | '$program'") >"$work/again" || status=$?
check "existing JUPITER.cfg" "$work/again" "$status"
grep -q "JUPITER.Cfg not found" "$work/again" && { echo "the second run met the dialog"; exit 1; }
echo "README: both piped examples end with the report and status 0"
