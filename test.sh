#!/usr/bin/env bash
# Builds into build/ and runs all tests without a screen. Arguments go to ctest: ./test.sh -R Wzory
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset default -DVEXA_WERROR="${CI:-OFF}"
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" "$@"
