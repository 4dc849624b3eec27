#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program links no SDL2, Xlib or libpng: the window's module links them
# and is loaded only when a window is tried. A piped run, and a run with no
# desktop named, load none of them; a run with a desktop named that is not
# there loads the module, and then falls back to the transcript as a run whose
# module is missing, corrupt or from another build does, with the same output
# and status, and one line on standard error at the end that says why.
# Usage: window_libraries_e2e.sh PATH-TO-JUPITER PATH-TO-WINDOW-MODULE
set -euo pipefail
program=$(realpath "$1")
module=$(realpath "$2")
. "$(dirname "$0")/../support/scratch.sh"

window_libraries='lib(SDL2|X11|png16)'
readelf -d "$program" | grep NEEDED | grep -E "$window_libraries" && fail "the program links these itself"
for library in libSDL2 libX11 libpng16; do
  readelf -d "$module" | grep NEEDED | grep -q "$library" || fail "the module does not link $library"
done

# Runs the program in its own folder with the given standard input and
# environment; leaves its output, status and the files the loader opened.
run() {  # NAME PROGRAM INPUT VARIABLE=VALUE...
  local name=$1 binary=$2 input=$3
  shift 3
  mkdir -p "$work/$name"
  # The sanitizers' options pass: SDL's start on a desktop that is not there
  # leaves allocations of libdbus behind, outside the program.
  (cd "$work/$name" && env -i PATH=/usr/bin:/bin HOME="$work/$name" ASAN_OPTIONS="${ASAN_OPTIONS:-}" LD_DEBUG=files \
    LD_DEBUG_OUTPUT="$work/$name/loader" "$@" "$binary" <"$input" >out 2>err; echo $? >status) || true
  cat "$work/$name"/loader.* >"$work/$name/loaded"
}
loads() { grep -qE "file=[^ ]*$2" "$work/$1/loaded"; }

printf '\n\n\n\n\n\n\n\nn\n1990,9,15\nn\n20,0,0\nN\n' >"$work/answers"
run piped "$program" "$work/answers" DISPLAY=:987
grep -q 'System I  meridian: 175.32' "$work/piped/out" || fail "the piped run gave no report"
run no_desktop "$program" /dev/null
run desktop_not_there "$program" /dev/null DISPLAY=:987
# The program alone in a folder, and beside a module that will not do.
beside() {  # NAME: a folder of that name holding a copy of the program
  mkdir "$work/$1" && cp "$program" "$work/$1/" && echo "$work/$1/$(basename "$program")"
}
alone=$(beside alone)
run module_missing "$alone" /dev/null DISPLAY=:987
corrupt=$(beside corrupt)
echo "not a shared object" >"$work/corrupt/$(basename "$module")"
run module_corrupt "$corrupt" /dev/null DISPLAY=:987
# Another build's module: this one with another build identity in it.
identity=$(grep -aoE '[0-9a-f]{64}' "$module" | sort -u | grep -xF -f <(grep -aoE '[0-9a-f]{64}' "$program" | sort -u)) ||
  fail "no build identity that the program and the module share"
other=$(beside other_build)
sed "s/$identity/$(printf '%064d' 0)/" "$module" >"$work/other_build/$(basename "$module")"
run module_of_another_build "$other" /dev/null DISPLAY=:987

for name in piped no_desktop module_missing module_corrupt module_of_another_build; do
  loads $name "$window_libraries" && fail "the $name run loaded $(grep -oE "file=[^ ]*$window_libraries[^ ]*" "$work/$name/loaded" | head -n1)"
done
loads desktop_not_there "$(basename "$module")" || fail "a run with DISPLAY set did not load the module"
loads desktop_not_there libSDL2 || fail "the module loaded without SDL2"
for case in "desktop_not_there:SDL opened no X11 or Wayland display" \
            "module_missing:no module at $work/alone/$(basename "$module") or at " \
            "module_corrupt:$work/corrupt/$(basename "$module"): " \
            "module_of_another_build:$work/other_build/$(basename "$module") is from another build of jupiter"; do
  name=${case%%:*} why=${case#*:}
  cmp -s "$work/no_desktop/out" "$work/$name/out" || fail "the $name run's output differs from a run without a desktop"
  cmp -s "$work/no_desktop/status" "$work/$name/status" || fail "the $name run ended with status $(cat "$work/$name/status")"
  # What a run without a desktop writes, then the one line.
  cmp -s "$work/no_desktop/err" <(head -n -1 "$work/$name/err") && tail -n 1 "$work/$name/err" |
    grep -qE "^jupiter: no window: $(sed 's/[][\.*^$/]/\\&/g' <<<"$why").*; used the piped display\$" ||
    fail "the $name run wrote: $(cat "$work/$name/err")"
done
echo "no window library in piped runs; the module loaded only for a desktop; each fallback said why, once, at the end"
