#!/usr/bin/env bash
# Installs what is missing, builds into build/ and starts the desktop program.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
exec ./build/tallyfen "$@"
