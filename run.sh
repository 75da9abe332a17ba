#!/usr/bin/env bash
# Builds the program, installs it into DIR and starts it there. DIR also keeps the returns;
# installing again never touches them.
# usage: ./run.sh [DIR]
set -euo pipefail
directory=$(realpath -m "${1:-${XDG_DATA_HOME:-$HOME/.local/share}/vexa2000}")
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset default
cmake --build --preset default --target deliverables

mkdir -p "$(dirname "$directory")"
[ -d "$directory" ] || mkdir -m 700 "$directory"
cmake --install build --prefix "$directory"
exec "$directory/VEXA2000"
