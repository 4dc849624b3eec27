#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's "Outside the US" box, answered as it says: Berlin's winter
# zone -1, ET - UT 69, the date 2026,12,24 and the time 3,17,30 give 2:17:30
# UT; a zone named CET counts as 0; a dotted date meets "Redo from start";
# and after an "Overflow" from the settings, n at "Run with these values"
# brings the dialog back.
# Usage: readme_outside_the_us.sh PATH-TO-README PATH-TO-JUPITER
set -euo pipefail
readme=$(realpath "$1")
program=$(realpath "$2")
. "$(dirname "$0")/../support/scratch.sh"

box=$(sed -n '/^> \*\*Outside the US\.\*\*/,/^$/p' "$readme")
[ -n "$box" ] || fail "no Outside the US box in the README"
for answer in '`-1`' '`CET`' '`69`' '`2026,12,24`' '`3,17,30`' '`24.12.2026`' '"Overflow"' '`n`'; do
  grep -qF -- "$answer" <<<"$box" || fail "the box no longer says $answer"
done

run() {  # ZONE, then answers after the settings are accepted; the transcript on standard output
  local folder
  folder=$(mktemp -d "$work/run.XXXX")
  printf 'Berlin\r\n69\r\n%s\r\n15\r\n15\r\n.70\r\n' "$1" >"$folder/JUPITER.cfg"
  (cd "$folder" && printf "\n\n$2" | "$program" 2>/dev/null) || true
}
date_and_time='n\n24.12.2026\n2026,12,24\nn\n3,17,30\nN\n'
berlin=$(run -1 "$date_and_time")
grep -q '^Redo from start$' <<<"$berlin" || fail "a dotted date was taken"
grep -q '^Time (H,M,S UT): 2 , 17 , 30$' <<<"$berlin" || fail "Berlin's 3:17:30 in winter is not 2:17:30 UT"
named=$(run CET "$date_and_time")
grep -q '^Time (H,M,S UT): 3 , 17 , 30$' <<<"$named" || fail "a zone named CET did not count as 0"

# An Overflow from the settings, then the next run: n, and the dialog asks anew.
folder="$work/overflow" && mkdir "$folder"
printf 'Berlin\r\n69\r\n1e999\r\n15\r\n15\r\n.70\r\n' >"$folder/JUPITER.cfg"
(cd "$folder" && printf '\n\n\n' | "$program" || true) | grep -q '^Overflow$' || fail "no Overflow from the settings"
(cd "$folder" && printf '\nn\n' | "$program" 2>/dev/null || true) | grep -q 'Enter difference in seconds' ||
  fail "n at Run with these values did not bring the dialog back"
echo "README, outside the US: Berlin's 3:17:30 is 2:17:30 UT, CET counts as 0, a dotted date is asked again,"
echo "  and n after an Overflow brings the dialog back"
