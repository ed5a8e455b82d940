#!/usr/bin/env bash
# Builds the fuzz targets with clang, or runs one of them for a while:
#   fuzz.sh build BUILD_DIR
#   fuzz.sh run BUILD_DIR TARGET SECONDS SEED_FILE...
# Exits 77, which the tests count as skipped, where clang or its libFuzzer
# is missing (Debian packages clang and libclang-rt-14-dev).
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
skip() { echo "skipped: $*"; exit 77; }

case "${1:-}" in
build)
    out=$2
    command -v clang++ >/dev/null || skip "clang++ is not installed"
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' >"$probe/probe.cpp"
    clang++ -fsanitize=fuzzer,address "$probe/probe.cpp" -o "$probe/probe" 2>/dev/null ||
        skip "clang++ cannot link libFuzzer"
    cmake -S "$here" -B "$out" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$out" -j"$(nproc)"
    ;;
run)
    out=$2 target=$3 seconds=$4
    shift 4
    [ -x "$out/$target" ] || skip "$target was not built"
    # New inputs go to the first folder and are kept for the next run; the
    # seeds are the real pictures or definitions.
    corpus="$out/corpus-$target" seeds="$out/seeds-$target"
    mkdir -p "$corpus" "$seeds" "$out/crashes"
    for seed in "$@"; do
        cp "$seed" "$seeds/$(basename "$(dirname "$seed")")-$(basename "$seed")"
    done
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/")
    [ -f "$here/$target.dict" ] && options+=(-dict="$here/$target.dict")
    exec "$out/$target" "${options[@]}" "$corpus" "$seeds"
    ;;
*)
    echo "usage: fuzz.sh build BUILD_DIR | run BUILD_DIR TARGET SECONDS SEED_FILE..." >&2
    exit 2
    ;;
esac
