#!/usr/bin/env bash
# A static Qt for 64-bit Windows, cross-built from Debian's own qtbase
# source at the host Qt's exact version, with only what the programs use:
# Core, Gui, Widgets and the windows platform plugin, accessibility on (UI
# Automation, for Narrator and NVDA), JPEG off (the programs decode with
# libjpeg). Built once per machine and cached; prints the install prefix.
#   bash tools/windows/qt.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

# The host's moc, rcc and uic, of the same version, do the build's code generation.
host_flags=(-DQT_HOST_PATH=/usr
    "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake")
cross_build qt qt6-base "$(host_version qt6-base-dev)" "$windows_dir"/patches/qt-*.patch -- \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_testlib=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_zstd=OFF -DFEATURE_accessibility=ON \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_direct2d=OFF
# Debian's source leaves out the Wintab headers that tablet input needs,
# hence no tablet events. Without Direct2D, which the programs do not
# draw with, the windows plugin needs the patch beside this script.
