#!/usr/bin/env bash
# Builds everything and runs every test, then runs them again on a build
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer:
#   bash tools/test.sh
# The second run builds and runs the tests labelled "checked": those that
# exercise our code in-process, and the end-to-end tests on the sanitized
# programs, whose reports at exit fail them. The fuzzers bring sanitizers of
# their own; the desktop file checks run no code of ours.
# Both runs always run; the exit code is non-zero if either failed, and the
# end says which.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
install_packages "${run_packages[@]}" "${test_packages[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBINEK_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
failed=()
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" || failed+=("plain")

sanitize="$root/build-sanitize"
if cmake -S "$root" -B "$sanitize" -DZORBINEK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" >/dev/null &&
    cmake --build "$sanitize" -j"$(nproc)" --target checked-tests; then
    LSAN_OPTIONS="suppressions=$root/tests/robustness/lsan.supp:print_suppressions=0" UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$sanitize" --output-on-failure -j"$(nproc)" -L checked || failed+=("sanitized")
else
    failed+=("sanitized (build)")
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED test runs: ${failed[*]}" >&2
    exit 1
fi
echo "Both test runs passed."
