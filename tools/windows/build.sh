#!/usr/bin/env bash
# Builds both programs for 64-bit Windows from this checkout: the static Qt
# and libjpeg (once per machine, cached), then fractions-quiz.exe and
# coordinates-quiz.exe, the MSI and the portable zip:
#   bash tools/windows/build.sh [BUILD_FOLDER]     (default: build-windows)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../setup.sh"
install_packages "${run_packages[@]}" "${windows_packages[@]}"
out=${1:-$root/build-windows}

qt=$(bash "$here/qt.sh")
jpeg=$(bash "$here/libjpeg.sh")
# Every time stamp the build leaves is the release's.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$root/debian/changelog" -STimestamp)}
export SOURCE_DATE_EPOCH
cmake -S "$root" -B "$out" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt;$jpeg" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZORBINEK_TESTS=OFF -DZORBINEK_TOOLS=OFF >/dev/null
cmake --build "$out" -j"$(nproc)"
