#!/bin/sh
# Times EMPDUPE generation with its summary, and the validation of the file written, on a
# synthetic Report of 250,000 payees: in process with the files on disk and in memory (/dev/shm,
# when there is one), then through tallyfen-cli, whose generation time also includes reading the
# Report file (timed alone with the show command).
# Usage: bench/empdupe_bench.sh [BUILD_DIR] [PAYEES]
set -eu
build=${1:-build}
payees=${2:-250000}
work=$(mktemp -d)
shm=
trap 'rm -rf "$work" $shm' EXIT

echo "In process, files on disk ($work):"
"$build/empdupe_bench" --payees "$payees" --runs 5 --folder "$work" --write-report "$work/report.tlyf"
if [ -d /dev/shm ]; then
    shm=$(mktemp -d -p /dev/shm)
    echo
    echo "In process, files in memory ($shm):"
    "$build/empdupe_bench" --payees "$payees" --runs 5 --folder "$shm"
fi

echo
echo "Command line:"
echo "| run | show REPORT s | generate REPORT --summary s | generate peak RSS MiB |"
echo "|---|---|---|---|"
for run in 1 2 3; do
    /usr/bin/time -f "%e" -o "$work/show" "$build/tallyfen-cli" show "$work/report.tlyf" >/dev/null 2>&1
    /usr/bin/time -f "%e %M" -o "$work/time" "$build/tallyfen-cli" generate "$work/report.tlyf" \
        --output "$work/cli.A01" --summary "$work/cli.txt" --yes 2>/dev/null
    read -r show < "$work/show"
    read -r wall kib < "$work/time"
    echo "| $run | $show | $wall | $((kib / 1024)) |"
done
cmp "$work/EMPDUPE.A01" "$work/cli.A01" && echo "The command line wrote the same EMPDUPE file as the in-process runs."

echo
echo "Command line, validate:"
echo "| run | validate EMPDUPE s | peak RSS MiB |"
echo "|---|---|---|"
for run in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time" "$build/tallyfen-cli" validate "$work/cli.A01" >/dev/null 2>&1 || true
    read -r wall kib < "$work/time"
    echo "| $run | $wall | $((kib / 1024)) |"
done
