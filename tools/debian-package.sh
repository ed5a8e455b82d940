#!/usr/bin/env bash
# Builds the Debian source package from this working tree, then the binary
# packages from that source as a distribution would, all into OUT:
#   bash tools/debian-package.sh OUT            source and binary packages
#   bash tools/debian-package.sh OUT --source   the source package alone
# Building the binaries needs the packages in debian/control's Build-Depends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

rm -rf "${out:?}"/zorbinek[_-]*
# debian/source/options leaves the build folders out of the source.
(cd "$out" && dpkg-source --build "$root") >"$out/source.log" 2>&1 || {
    cat "$out/source.log" >&2
    exit 1
}
[ "${2:-}" != --source ] || exit 0

dpkg-source --extract "$out/zorbinek_$version.dsc" "$out/zorbinek-$version" >/dev/null
cd "$out/zorbinek-$version"
DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage --no-sign >"$out/build.log" 2>&1 || {
    tail -n 50 "$out/build.log" >&2
    exit 1
}
