#!/usr/bin/env bash
# Builds the binary packages from the source package twice with reprotest:
# the second build runs at another time (faketime, a year on), in another
# folder, with another umask, locale, time zone, home, path, CPU count,
# kernel name and host name, and reads its folders in shuffled order
# (disorderfs). The .deb files must come out byte-identical; where they do
# not, diffoscope's report is kept. Timestamps come from SOURCE_DATE_EPOCH,
# which dpkg-buildpackage takes from debian/changelog.
#   sudo bash tools/debian-package-reproducible.sh OUT   ->  OUT/reprotest/
# Needs root and the packages reprotest, diffoscope-minimal, faketime and
# disorderfs, besides Build-Depends.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)

bash "$root/tools/debian-package.sh" "$out" --source
rm -rf "$out/reprotest"
start=$SECONDS
reprotest --vary=-user_group --store-dir="$out/reprotest" \
    "$out/zorbinek_$version.dsc" -- null
echo "reprotest took $((SECONDS - start)) s"
