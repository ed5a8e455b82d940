#!/usr/bin/env bash
# Builds the Windows programs, the MSI and the zip twice from this checkout,
# in two folders, the second with another umask, time zone, locale and
# time of day, and compares what comes out: every file must be the same
# bytes. (The cached Qt and libjpeg are shared: they are built once.)
#   bash tools/windows/reproducible.sh [WORK_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
work=$(cd "$work" && pwd)
rm -rf "$work/first" "$work/second"
bash "$root/tools/windows/build.sh" "$work/first" >/dev/null
(umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 bash "$root/tools/windows/build.sh" "$work/second" >/dev/null)
status=0
for made in fractions/fractions-quiz.exe coordinates/coordinates-quiz.exe zorbinek-*.msi zorbinek-*-windows.zip; do
    for first in "$work"/first/$made; do
        second="$work/second/${first#"$work/first/"}"
        if cmp -s "$first" "$second"; then
            echo "same: ${first#"$work/first/"} ($(stat -c %s "$first") bytes)"
        else
            echo "DIFFERENT: ${first#"$work/first/"}"
            status=1
        fi
    done
done
exit $status
