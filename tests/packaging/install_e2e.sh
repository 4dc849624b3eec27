#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make install DESTDIR=... PREFIX=/usr installs exactly the program's files,
# stripped, with the pictures its README shows; the installed program runs
# piped from another folder and its icons show the globe; make uninstall
# removes them all, given the same DESTDIR (here a relative one, taken from
# the folder make runs in), and fails when there is nothing left to remove.
# An uninstall that names another place than the install removes nothing,
# and a file changed since the install is kept.
# Usage: install_e2e.sh SOURCE_DIR HAS_JUPITER_TABLES(0|1)
set -euo pipefail
source=$1
has_tables=$2
. "$(dirname "$0")/common.sh"

root="$work/root"
relative_root=$(realpath -m --relative-to="$source" "$root")
build=(BUILD_DIR="$work/build")
expected=(
  usr/bin/jupiter
  usr/lib/jupiter/jupiter-window.so
  usr/share/applications/jupiter.desktop
  usr/share/doc/jupiter/README.md
  usr/share/doc/jupiter/terminus-font-license.txt
  usr/share/icons/hicolor/48x48/apps/jupiter.png
  usr/share/icons/hicolor/64x64/apps/jupiter.png
  usr/share/icons/hicolor/128x128/apps/jupiter.png
  usr/share/icons/hicolor/256x256/apps/jupiter.png
  usr/share/man/man1/jupiter.1
)
[ "$has_tables" = 1 ] && expected+=(usr/bin/jupiter-tables usr/share/man/man1/jupiter-tables.1
                                    usr/share/jupiter/radio-sources.csv)
# Every picture the README shows, beside it as the README names it.
mapfile -t pictures < <(grep -o '](docs/[^)]*)' "$source/README.md" | sed 's/^](\(.*\))$/\1/' | sort -u)
[ ${#pictures[@]} -gt 0 ] || fail "the README shows no picture from docs/"
expected+=("${pictures[@]/#/usr/share/doc/jupiter/}")

project_make install "${build[@]}" DESTDIR="$relative_root" PREFIX=/usr

installed=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$installed"))"
[ -x "$root/usr/bin/jupiter" ] || fail "usr/bin/jupiter is not executable"
for binary in usr/bin/jupiter usr/lib/jupiter/jupiter-window.so; do
  sections=$(readelf -S --wide "$root/$binary")
  ! grep -qE '\.(symtab|debug_info) ' <<<"$sections" || fail "$binary is installed unstripped"
done

check_piped_run "$root/usr/bin/jupiter"
# The installed jupiter-tables finds its radio source regions: at this
# instant System III is at 40 degrees and Io's phase 104, in Io-D.
if [ "$has_tables" = 1 ]; then
  rows=$(cd / && "$root/usr/bin/jupiter-tables" --at 2026-12-24T00:00Z --columns radio_source --csv) ||
    fail "the installed jupiter-tables ended with status $? for a radio_source column"
  [ "$rows" = $'radio_source\r\nIo-D\r' ] || fail "the installed jupiter-tables' radio_source: $rows"
fi
# The installed program finds its window module: its window opens, and Ctrl-C ends it.
"$(dirname "$0")/../window/ctrl_c_in_window.sh" "$root/usr/bin/jupiter" ||
  [ $? -eq 77 ] || fail "the installed program's window"

# Each icon: its size, transparent corners, and the globe's colours: the
# parallels (yellow), the System I boundaries (blue) and the meridians (brown).
for size in 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/jupiter.png"
  [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "$icon is not $size x $size"
  colours=$(convert "$icon" -format %c histogram:info:-)
  for colour in '#00000000' '#FFFF55FF' '#0000AAFF' '#AA5500FF'; do
    grep -q "$colour" <<<"$colours" || fail "$icon has no pixel of $colour"
  done
  [ "$(convert "$icon" -format '%[pixel:p{0,0}]' info:)" = 'srgba(0,0,0,0)' ] || fail "$icon: corner not transparent"
done

# A second install of the same build folder, staged for a PREFIX where another
# installation's program stands. An uninstall without the DESTDIR would reach
# that one: it is refused, and both stay as they are.
stage="$work/stage" real="$work/real"
project_make install "${build[@]}" DESTDIR="$stage" PREFIX="$real"
mkdir -p "$real/bin" && echo "another installation" >"$real/bin/jupiter"
project_make_refuses uninstall "${build[@]}" PREFIX="$real"
grep -q "made no install to DESTDIR= PREFIX=$real\. It installed to:" "$work/make.log" || fail "the refusal names no place"
[ "$(cat "$real/bin/jupiter")" = "another installation" ] || fail "make uninstall removed another installation's file"
[ -f "$stage$real/bin/jupiter" ] || fail "the refused uninstall removed a staged file"

# A file changed since it was installed is kept and named; the rest goes.
changed="$stage$real/share/doc/jupiter/README.md"
echo "a note of the user's" >>"$changed"
project_make uninstall "${build[@]}" DESTDIR="$stage" PREFIX="$real"
grep -q "Kept, changed since it was installed: $changed" "$work/make.log" || fail "the changed file is not named"
left=$(cd "$stage" && find . ! -type d)
[ "$left" = ".$real/share/doc/jupiter/README.md" ] || fail "the uninstall left other than the changed file: $left"

project_make uninstall "${build[@]}" DESTDIR="$relative_root" PREFIX=/usr
left=$(cd "$root" && find . ! -type d)
[ -z "$left" ] || fail "make uninstall left files behind: $left"
[ ! -e "$root/usr/share/doc/jupiter" ] || fail "make uninstall left usr/share/doc/jupiter"
[ ! -e "$root/usr/lib/jupiter" ] || fail "make uninstall left usr/lib/jupiter"
project_make_refuses uninstall "${build[@]}" DESTDIR="$relative_root" PREFIX=/usr
echo "installed and removed ${#expected[@]} files; refused an uninstall of another place; kept a changed file"
