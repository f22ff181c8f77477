#!/bin/sh
# Times EMPDUPE generation with its summary on a synthetic Report of 250,000 payees: in process,
# then through tallyfen-cli (whose time also includes reading the Report file).
# Usage: bench/empdupe_bench.sh [BUILD_DIR] [PAYEES]
set -eu
build=${1:-build}
payees=${2:-250000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "In process:"
"$build/empdupe_bench" --payees "$payees" --runs 5 --folder "$work" --write-report "$work/report.tlyf"

echo
echo "Command line (generate REPORT --output FILE --summary FILE --yes):"
echo "| run | wall s | peak RSS MiB |"
echo "|---|---|---|"
for run in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time" "$build/tallyfen-cli" generate "$work/report.tlyf" \
        --output "$work/cli.A01" --summary "$work/cli.txt" --yes 2>/dev/null
    read -r wall kib < "$work/time"
    echo "| $run | $wall | $((kib / 1024)) |"
done
cmp "$work/EMPDUPE.A01" "$work/cli.A01" && echo "The command line wrote the same EMPDUPE file."
