#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with dpkg-buildpackage from a copy of the source
# tree in OUT_DIR (default build-deb). dpkg-buildpackage writes the .deb beside
# the tree it builds, so the copy keeps everything inside the project. Then
# lintian checks the result and fails on any error.
# Usage: build-deb.sh [OUT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."

out=$(realpath -m "${1:-build-deb}")
version=$(dpkg-parsechangelog -S Version)
tree="$out/jupiter-$version"

rm -rf "$out"
mkdir -p "$tree"
# The working tree as it is, without build folders, git's data or the output.
tar --exclude='./build*' --exclude=./.git --exclude="./$(realpath -m --relative-to=. "$out")" -cf - . |
  tar -xf - -C "$tree"

(cd "$tree" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b)

changes=("$out"/jupiter_"$version"_*.changes)
echo "lintian ${changes[*]}"
lintian --fail-on error "${changes[@]}"
echo "Built: $(ls "$out"/jupiter_"$version"_*.deb)"
