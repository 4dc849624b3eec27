#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# make deb builds a package that lintian passes, whose dependencies come from
# the libraries the program links; dpkg -i installs it, the installed jupiter
# runs piped, and dpkg -r removes it again. The installing needs root, and a
# machine where jupiter is not installed already (this would replace it);
# without them only the build and its checks run, and the test is skipped.
# Usage: deb_e2e.sh SOURCE_DIR
set -euo pipefail
source=$1
. "$(dirname "$0")/common.sh"

start=$(date +%s)
project_make deb DEB_DIR="$work/deb"
echo "make deb took $(($(date +%s) - start)) s"

deb=$(ls "$work"/deb/jupiter_*_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16 libstdc++6 libswe2.0; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# jupiter-tables runs without JPL's files, on the library's analytical theory.
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "swe-basic-data, swe-sat-data" ] || fail "Recommends: '$recommends'"

[ "$(id -u)" -eq 0 ] || { echo "SKIPPED: the package built; dpkg -i needs root"; exit 77; }
if dpkg-query -W -f='${Status}' jupiter 2>/dev/null | grep -q 'ok installed' || [ -e /usr/bin/jupiter ]; then
  echo "SKIPPED: the package built; jupiter is installed on this machine already"
  exit 77
fi

trap 'dpkg -r jupiter >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
dpkg -i "$deb" >"$work/dpkg-i.log" 2>&1 || { cat "$work/dpkg-i.log" >&2; fail "dpkg -i"; }
for file in /usr/bin/jupiter /usr/share/man/man1/jupiter.1.gz /usr/share/applications/jupiter.desktop \
            /usr/share/icons/hicolor/256x256/apps/jupiter.png /usr/share/doc/jupiter/copyright \
            /usr/share/jupiter/radio-sources.csv; do
  [ -e "$file" ] || fail "the package did not install $file"
done
check_piped_run /usr/bin/jupiter
source_of_positions=$(/usr/bin/jupiter-tables --at 2026-12-23T21:30Z --csv --columns position_source | tail -n 1)
[ "$source_of_positions" = $'de431\r' ] || fail "the packaged jupiter-tables answered from '$source_of_positions'"
# The packaged program finds its window module in the multiarch library folder.
"$(dirname "$0")/../window/ctrl_c_in_window.sh" /usr/bin/jupiter || [ $? -eq 77 ] || fail "the packaged program's window"

dpkg -r jupiter >"$work/dpkg-r.log" 2>&1 || { cat "$work/dpkg-r.log" >&2; fail "dpkg -r"; }
[ ! -e /usr/bin/jupiter ] || fail "dpkg -r left /usr/bin/jupiter"
! dpkg-query -W -f='${Status}' jupiter 2>/dev/null | grep -q 'ok installed' || fail "jupiter is still installed"
echo "built, installed, ran and removed $(basename "$deb")"
