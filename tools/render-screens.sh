#!/usr/bin/env bash
# Renders the main screens to PNG on three common displays: tools/render-screens.sh [OUTDIR]
#   96dpi     a 1366x768 laptop at 100%
#   144dpi    a 1920x1080 display at 150% (QT_SCALE_FACTOR=1.5)
#   small150  a 1366x768 laptop at 150%, where the larger screens scroll
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/screens}
cmake --build build -j2 --target tallyfen-render-screens
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
display() { # name width height
    printf '{"screens":[{"name":"%s","x":0,"y":0,"width":%d,"height":%d,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]}\n' \
        "$1" "$2" "$3" >"$config/$1.json"
    echo "offscreen:configfile=$config/$1.json"
}
QT_QPA_PLATFORM=$(display laptop 1366 768) build/tallyfen-render-screens "$out/96dpi"
QT_QPA_PLATFORM=$(display fullhd 1920 1080) QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens "$out/144dpi"
QT_QPA_PLATFORM=$(display laptop 1366 768) QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens "$out/small150"
echo "PNG files in $out"
