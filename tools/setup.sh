#!/usr/bin/env bash
# What run.sh and test.sh share: where the sources and the build are, the
# Debian 12 packages each needs, and installing those that are missing.
#   bash tools/setup.sh     installs everything both need and configures build/
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"

# Building and running the programs, and their screenshot without a display.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-wayland libjpeg-dev libfontconfig-dev
    fonts-wine fonts-liberation fonts-comic-neue
    xvfb xauth x11-xkb-utils xdotool imagemagick
)
# The tests on top: unit tests, end-to-end tests on a virtual screen with a
# window manager, desktop file checks, the package, fuzzing and sanitizers,
# the accessibility bus a screen reader reads the windows through, a screen
# reader with its speech server (the Polish locale is made by the test), and
# the Polish dictionary every word it is given is checked against.
test_packages=(
    libgtest-dev nlohmann-json3-dev
    openbox x11-utils wmctrl python3 gdb
    desktop-file-utils appstream build-essential dpkg-dev debhelper lintian weston
    clang libclang-rt-14-dev
    dbus at-spi2-core python3-pyatspi
    orca speech-dispatcher locales
    hunspell hunspell-pl
)

# The Windows executables, cross-built (Qt and libjpeg from Debian's
# sources), packed as an MSI, and tested under Wine on a virtual screen.
windows_packages=(
    g++-mingw-w64-x86-64-posix ninja-build nasm qt6-base-dev-tools dpkg-dev
    wixl msitools python3-olefile python3-pefile
    wine wine64 xvfb xauth openbox xdotool x11-utils imagemagick
)

install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    install_packages "${run_packages[@]}" "${test_packages[@]}"
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
