#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that jupiter needs, by group:
#   build  building and running the program (what `make run` needs)
#   test   the test suite, the sanitizers and the fuzzers (`make test`)
#   bench  the benchmarks (`make bench`)
#   packaging  building and checking the Debian package (`make deb`)
#   web    the web page (`make web`; `make test` builds and tests it too)
# Usage: install-deps.sh GROUP...   (default: build)
# Only missing packages are installed, so a second run installs nothing.
set -euo pipefail

build=(
  g++ cmake make pkg-config
  libsdl2-dev libx11-dev libpng-dev zlib1g-dev
  console-setup-linux            # the Terminus 8x14 console font
  liberfa-dev                    # TAI - UTC and the observer's sky for jupiter-tables (ERFA)
  libhowardhinnant-date-dev      # time zones from the IANA tz database (tzdata comes with it)
  libswe-dev swe-basic-data swe-sat-data  # JPL's ephemerides for jupiter-tables (Swiss Ephemeris)
  libcairo2-dev                  # jupiter-tables' chart of the moons (SVG, PDF, PNG)
)
test=(
  libgtest-dev libgmock-dev
  python3 python3-ephem          # independent ephemeris for the accuracy test
  nodejs                         # the reference ephemerides from npm (tests/reference)
  swetest                        # the Swiss Ephemeris on the command line, to check its use
  xvfb xdotool imagemagick tmux  # driving the window and the terminal in tests
  x11-utils                      # xwininfo and xprop: the window's size and hints
  strace                         # the settings file's fsync before its rename
  clang libclang-rt-14-dev       # sanitizers and libFuzzer
)
packaging=(
  debhelper dpkg-dev fakeroot lintian  # dpkg-buildpackage with dh, and its checks
  desktop-file-utils man-db            # desktop-file-validate, man --warnings
)
bench=(
  libbenchmark-dev
  python3 python3-ephem
)
web=(
  cmake make
  emscripten node-acorn          # Debian's Emscripten and the parser its optimiser needs
  zlib1g-dev console-setup-linux g++  # the font table, converted on the build machine
)
web_test=(
  chromium                       # the browser the page's tests drive (with playwright-core from npm)
)

groups=("$@")
[ ${#groups[@]} -gt 0 ] || groups=(build)
packages=()
for group in "${groups[@]}"; do
  case "$group" in
    build) packages+=("${build[@]}") ;;
    test) packages+=("${build[@]}" "${test[@]}" "${packaging[@]}" "${web[@]}" "${web_test[@]}") ;;
    web) packages+=("${web[@]}") ;;
    bench) packages+=("${build[@]}" "${bench[@]}") ;;
    packaging) packages+=("${build[@]}" "${packaging[@]}") ;;
    *) echo "install-deps.sh: unknown group '$group'" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$package")
  fi
done

# The page's tests need npm, which Debian packages apart from Node.js and other
# Node.js builds bring along.
page_tests=false
[[ " ${groups[*]} " == *" test "* ]] && page_tests=true
if $page_tests && ! command -v npm >/dev/null; then missing+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  # The same package may be named by two groups.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser driver and the reference ephemerides of the accuracy tests, at
# the versions their package-lock.json files record.
tests_dir="$(dirname "$0")/../tests"
if $page_tests; then
  for folder in web reference; do
    if [ ! -d "$tests_dir/$folder/node_modules" ]; then
      (cd "$tests_dir/$folder" && npm ci --no-audit --no-fund --loglevel=error)
    fi
  done
fi
