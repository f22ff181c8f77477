#!/usr/bin/env bash
# Draws the Preferences, Allowances and Organisations screens at 96 and 144 DPI into a folder
# (default build/render/): preferences-96dpi.png, preferences-144dpi.png and so on.
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/render}"
cmake -S . -B build >/dev/null
cmake --build build -j2 --target render_preferences
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1 ./build/render_preferences "$out"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 ./build/render_preferences "$out"
