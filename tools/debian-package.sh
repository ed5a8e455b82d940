#!/usr/bin/env bash
# Builds the Debian source package from this working tree, then the binary
# package from that source, as a distribution would, into OUT:
#   bash tools/debian-package.sh OUT   ->  OUT/zorbinek_<version>{.dsc,.tar.xz,_<arch>.deb,_<arch>.changes,...}
# Needs the packages named in Build-Depends (debian/control).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

rm -rf "${out:?}"/zorbinek[_-]*
# The source package straight from the tree (debian/source/options leaves
# the build folders out), unpacked again to build from.
(cd "$out" && dpkg-source --build "$root" >/dev/null 2>&1 || dpkg-source --build "$root")
dpkg-source --extract "$out/zorbinek_$version.dsc" "$out/zorbinek-$version" >/dev/null
cd "$out/zorbinek-$version"
DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage --no-sign >"$out/build.log" 2>&1 || {
    tail -n 50 "$out/build.log" >&2
    exit 1
}
