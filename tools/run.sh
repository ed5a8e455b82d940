#!/usr/bin/env bash
# Builds and starts one of the programs:
#   bash tools/run.sh fractions-quiz      (or coordinates-quiz)
# Without a display it starts the program on a virtual screen, saves a
# screenshot of its main menu and says where.
set -euo pipefail

program=${1:-fractions-quiz}

source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${run_packages[@]}"
# A first build here leaves the tests out; test.sh adds them to the same build.
tests=()
[ -f "$build/CMakeCache.txt" ] || tests=(-DZORBINEK_TESTS=OFF)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" >/dev/null
# The programs the build registers, each with its executable's place.
place=$(awk -v program="$program" '$1 == program { print $2 }' "$build/programs.txt")
if [ -z "$place" ]; then
    echo "usage: bash tools/run.sh PROGRAM, one of: $(cut -d' ' -f1 "$build/programs.txt" | tr '\n' ' ')" >&2
    exit 2
fi
cmake --build "$build" -j"$(nproc)" --target "$program"
executable="$build/$place"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$executable"
fi

shot="$build/$program-screenshot.png"
echo "No display here: starting $program on a virtual screen to take a screenshot."
# -noreset: each probe below connects and leaves, and a server that resets
# when its last client leaves would refuse the program starting meanwhile.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash -c '
    "$1" & pid=$!
    for _ in $(seq 100); do xdotool search --onlyvisible --name "Zorbinek By Gorlax" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 0.5
    import -window root "$2"
    kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$executable" "$shot"
echo "Screenshot of the main menu: $shot"
