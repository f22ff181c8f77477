#!/usr/bin/env bash
# Times opening and saving a large Report, in process and through tallyfen-cli, and prints a
# table. Usage: bench/report_file.sh [PAYEES] [--one-byte]   (build first with ./test.sh or cmake)
# --one-byte stores every text in the untagged 8-bit form of older releases.
set -euo pipefail
cd "$(dirname "$0")/.."
payees=${1:-250000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config"
build/bench/bench_make_report "$payees" "$work/big.tlyf" ${2:-}
build/bench/bench_report_file "$work/big.tlyf"
python3 - "$work" <<'PY'
import resource, subprocess, sys, time
work = sys.argv[1]
def run(label, args):
    before = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    start = time.perf_counter()
    subprocess.run(args, check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
    print(f"cli        | {label:<28} | {seconds*1000:7.0f} ms | peak {max(peak, before)/1024:5.0f} MiB")
run("show (open)", ["build/tallyfen-cli", "show", f"{work}/big.tlyf"])
run("save-as (open and save)", ["build/tallyfen-cli", "save-as", f"{work}/big.tlyf", f"{work}/copy.tlyf"])
PY
