#!/usr/bin/env bash
# Benchmarks of every program on a virtual X screen, printing medians:
#   bash bench/run.sh [RUNS]
# Start-up runs RUNS times (default 21) per program, beside an empty Qt
# program; the other measurements run fewer times, each giving many samples.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
runs=${1:-21}

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target benchmarks >/dev/null
# No window manager: windows appear as soon as they are mapped. Without
# -noreset the server starts afresh whenever its last client leaves, and
# every program would wait for that. A session message bus, as a desktop
# has: without one, Qt's accessibility bridge makes every program, the
# empty one too, fork in the middle of its start to look for a bus, and the
# fork costs what the process has mapped by then, not what it does.
QT_LOGGING_RULES="*.warning=false" dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    python3 "$root/bench/report.py" "$build/bench" "$runs"
