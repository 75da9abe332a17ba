#!/usr/bin/env bash
# Runs clang-tidy over the sources below these folders, or over all.
# usage: scripts/tidy.sh [FOLDER...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset dev
cmake --build --preset dev

# Clang can neither read GCC's precompiled headers nor take all of its options.
mkdir -p build-dev/tidy
sed -E 's/ -Winvalid-pch( -x c\+\+-header)? -include [^ ]+//; s/ -fno-gnu-unique//; s/ -Werror//' \
    build-dev/compile_commands.json >build-dev/tidy/compile_commands.json

git ls-files -- "$@" | grep '\.cpp$' | xargs -P "$(nproc)" -n 1 clang-tidy -p build-dev/tidy --quiet
