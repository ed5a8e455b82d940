#!/usr/bin/env bash
# Builds everything and runs every test:
#   bash tools/test.sh
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
