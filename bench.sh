#!/usr/bin/env bash
# Builds into build/ and prints the program's speed and size beside their limits; fails when one is exceeded.
# Needs no screen. bench/README.md says what is measured.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset default
cmake --build --preset default --target bench
build/bench/bench
