#!/usr/bin/env bash
# A static libjpeg (the 6b interface) for 64-bit Windows, cross-built from
# Debian's libjpeg-turbo source at the host library's version, with its
# SIMD decoding. Built once per machine and cached; prints the prefix.
#   bash tools/windows/libjpeg.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/cache.sh"

host_flags=()
cross_build libjpeg libjpeg-turbo "$(host_version libjpeg62-turbo-dev)" -- \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF -DWITH_JPEG7=OFF -DREQUIRE_SIMD=ON
