#!/usr/bin/env bash
# Times the batch run of payment summaries for 1,000 payees on one core, beside pdftk-java
# (Debian pdftk-java, needed only here) filling the same templates with the same values.
# pdftk starts a Java VM for every form, so it fills a sample and its rate is compared.
#
#   bench/payment-summaries.sh [BUILD-FOLDER] [PAYEES] [PDFTK-SAMPLE]
set -euo pipefail
build=${1:-build}
payees=${2:-1000}
sample=${3:-50}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target tallyfen-bench-pdf >/dev/null
if ! command -v pdftk >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get install -y -qq --no-install-recommends pdftk-java || true
fi
command -v pdftk >/dev/null || sample=0
taskset -c 0 "$build/tallyfen-bench-pdf" "$payees" "$sample" "$work"
