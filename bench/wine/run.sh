#!/usr/bin/env bash
# Start-up of the Windows programs under Wine on a virtual screen, against
# a Qt program with one label and one button built the same way:
#   bash bench/wine/run.sh [RUNS]          (default 11)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="$root/build-windows"
bash "$root/tools/windows/build.sh" "$build" >/dev/null
/usr/bin/python3 "$root/bench/wine/startup.py" "${1:-11}" \
    "Label and button=$build/bench/wine/bench-label-button.exe" \
    "Zorbinek By Gorlax=$build/fractions/fractions-quiz.exe" \
    "Zorbinek By Gorlax=$build/coordinates/coordinates-quiz.exe"
