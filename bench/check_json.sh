#!/usr/bin/env bash
# Times tallyfen-cli check on a large synthetic Report, plain, with --explain and with --json,
# and prints a table. Usage: bench/check_json.sh [PAYEES]   (build first with ./test.sh or cmake)
set -euo pipefail
cd "$(dirname "$0")/.."
payees=${1:-250000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_CONFIG_HOME="$work/config"
build/bench/bench_make_report "$payees" "$work/big.tlyf" > /dev/null
python3 - "$work" "$payees" <<'PY'
import resource, subprocess, sys, time
work, payees = sys.argv[1], sys.argv[2]
print(f"| tallyfen-cli check, {payees} payees | wall (ms) | CPU (ms) | output (MiB) | peak (MiB) |")
print("|---|---|---|---|---|")
for label, extra in (("plain", []), ("--explain", ["--explain"]), ("--json", ["--json"])):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    done = subprocess.run(["build/tallyfen-cli", "check", f"{work}/big.tlyf", *extra],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    seconds = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime
    print(f"| {label} | {seconds*1000:.0f} | {cpu*1000:.0f} | {len(done.stdout)/2**20:.1f} | {after.ru_maxrss/1024:.0f} |")
PY
