#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing jupiter need.
# Only missing packages are installed, so a second run installs nothing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  libsdl2-dev libpng-dev zlib1g-dev
  console-setup-linux            # the Terminus 8x14 console font
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-ephem          # independent ephemeris for the accuracy test
  xvfb xdotool imagemagick tmux  # driving the window and the terminal in tests
  clang libclang-rt-14-dev       # sanitizers and libFuzzer
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
    missing+=("$package")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
