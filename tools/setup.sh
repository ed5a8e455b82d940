#!/usr/bin/env bash
# Installs what building and testing need on Debian 12 (only what is
# missing), then configures and builds everything into build/.
# Sourced by run.sh and test.sh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-wayland libjpeg62-turbo-dev libfontconfig-dev libgtest-dev
    fonts-wine fonts-liberation fonts-comic-neue
    xvfb xauth x11-xkb-utils openbox xdotool x11-utils imagemagick wmctrl python3
    desktop-file-utils appstream dpkg-dev lintian weston
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)"
