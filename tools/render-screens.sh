#!/usr/bin/env bash
# Renders the main screens to PNG at 96 and 144 DPI: tools/render-screens.sh [OUTDIR]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
cmake --build build -j2 --target tallyfen-render-screens
QT_QPA_PLATFORM=offscreen build/tallyfen-render-screens "$out/96dpi"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens "$out/144dpi"
echo "PNG files in $out"
