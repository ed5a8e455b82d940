#!/usr/bin/env bash
# Builds everything and runs every test, then runs them again on a build
# with AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer,
# and last the Windows build's tests under Wine:
#   bash tools/test.sh
# The second run builds and runs the tests labelled "checked": those that
# exercise our code in-process, and the end-to-end tests on the sanitized
# programs, whose reports at exit fail them. The fuzzers bring sanitizers of
# their own; the desktop file checks run no code of ours.
# All runs always run; the exit code is non-zero if any failed, and the end
# says which.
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

# The Windows programs and their installer, cross-built and run under Wine.
# The first build on a machine makes the static Qt it links: half an hour on
# two idle cores, cached for the builds after it.
windows="$root/build-windows"
if bash "$root/tools/windows/build.sh" "$windows"; then
    ctest --test-dir "$windows" --output-on-failure -L wine || failed+=("windows")
else
    failed+=("windows (build)")
fi

if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED test runs: ${failed[*]}" >&2
    exit 1
fi
echo "All three test runs passed."
