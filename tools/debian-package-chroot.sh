#!/usr/bin/env bash
# Builds the binary packages from the source package in a fresh Debian 12
# chroot that mmdebstrap makes from the Debian archive this machine's apt
# uses: essential and build-essential packages only, then what the source
# package's Build-Depends name, without recommends. A package that builds
# there has all it needs in Build-Depends. The build runs as nobody.
#   bash tools/debian-package-chroot.sh OUT   ->  OUT/chroot/{*.deb,*.changes,*.buildinfo,build.log}
# Needs root (or mmdebstrap's unshare mode) and the package mmdebstrap.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
archive=/etc/apt/sources.list.d/debian.sources
[ -f "$archive" ] || { echo "no Debian archive in $archive" >&2; exit 1; }

bash "$root/tools/debian-package.sh" "$out" --source
rm -rf "$out/chroot" && mkdir "$out/chroot"
start=$SECONDS
# shellcheck disable=SC2016  # $1 is the chroot, expanded by mmdebstrap's hooks
mmdebstrap --variant=buildd --components=main bookworm /dev/null "$archive" \
    --customize-hook='mkdir -p "$1/build/out"' \
    --customize-hook="copy-in $out/zorbinek_$version.dsc $out/zorbinek_$version.tar.xz /build" \
    --customize-hook='chroot "$1" sh -ec "cd /build && dpkg-source --extract zorbinek_*.dsc source >/dev/null
        apt-get build-dep --yes --quiet --no-install-recommends ./source"' \
    --customize-hook='chroot "$1" chown -R nobody:nogroup /build' \
    --customize-hook="chroot \"\$1\" setpriv --reuid=nobody --regid=nogroup --clear-groups sh -ec 'cd /build/source
        HOME=/build DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage --no-sign --build=binary >/build/out/build.log 2>&1 || { tail -n 50 /build/out/build.log; exit 1; }
        mv /build/*.deb /build/*.changes /build/*.buildinfo /build/out/'" \
    --customize-hook="sync-out /build/out $out/chroot"
echo "built in a fresh chroot in $((SECONDS - start)) s:"
ls "$out/chroot"
