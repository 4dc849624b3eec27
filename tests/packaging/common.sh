# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers of the installation tests: a scratch folder, the project's own make
# run as a user would run it, and a piped run of an installed program.

. "$(dirname "${BASH_SOURCE[0]}")/../support/scratch.sh"

# make in the source tree, as from a shell of its own: the make that runs the
# tests must not lend it its job server. Its output goes to $work/make.log.
run_project_make() {
  env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL make --no-print-directory -C "$source" "$@" >"$work/make.log" 2>&1
}

project_make() {
  run_project_make "$@" || { tail -n 40 "$work/make.log" >&2; fail "make $*"; }
}

# make that must fail: it did what it was asked to refuse otherwise.
project_make_refuses() {
  ! run_project_make "$@" || { tail -n 40 "$work/make.log" >&2; fail "make $* succeeded"; }
}

# Runs PROGRAM piped in an empty folder of its own, from the settings dialog
# with its defaults to the report for 1990 September 15, 20:00 EST, and
# checks the System I meridian and the settings file it wrote.
check_piped_run() {
  local program=$1 folder
  folder=$(mktemp -d "$work/run.XXXX")
  local answers='\n\n\n\n\n\n\n\nn\n1990,9,15\nn\n20,0,0\nN\n'
  local transcript
  transcript=$(cd "$folder" && printf "$answers" | env -i PATH=/usr/bin:/bin HOME="$folder" "$program") ||
    fail "$program ended with status $?"
  grep -q 'System I  meridian: 175.32' <<<"$transcript" || { echo "$transcript" >&2; fail "$program: no report"; }
  [ -f "$folder/JUPITER.cfg" ] || fail "$program wrote no JUPITER.cfg in its working folder"
}
