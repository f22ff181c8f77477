#!/usr/bin/env bash
# Builds the Debian package in build/, checks it with lintian, installs it on this machine, uses
# the installed programs as a bureau would (version, manual page, bash completion, the road from
# an empty home folder to the lodgement file) and removes the package again. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive

need=()
for p in lintian man-db bash-completion; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
rm -f build/tallyfen_*.deb
cmake --build build -j2 --target package
deb=$(ls build/tallyfen_*.deb)
echo "== $deb: $(du -k "$deb" | cut -f1) KiB"
dpkg-deb --field "$deb" Package Version Architecture Depends Installed-Size

# Errors fail the run; warnings are shown for whoever reads the log.
lintian --fail-on error --no-tag-display-limit "$deb"

$sudo apt-get install -y -qq "./$deb"
removed=no
cleanup() {
  [ "$removed" = yes ] || $sudo apt-get remove -y -qq tallyfen || true
  [ -n "${scratch:-}" ] && rm -rf "$scratch"
}
trap cleanup EXIT

test "$(command -v tallyfen-cli)" = /usr/bin/tallyfen-cli
test "$(tallyfen-cli --version)" = "$(sed -n 's/^project(Tallyfen VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
man -w tallyfen-cli
man -w tallyfen
test -s /usr/share/tallyfen/guide/01-getting-started.md
test -s /usr/share/tallyfen/guide/images/main-window.png

# One completion, as bash asks for it after "tallyfen-cli import acme.tlyf --type ".
types=$(bash -c 'source /usr/share/bash-completion/completions/tallyfen-cli
  COMP_WORDS=(tallyfen-cli import acme.tlyf --type ""); COMP_CWORD=4; _tallyfen_cli; echo "${COMPREPLY[*]}"')
test "$types" = "INB ETP BUS"

# The bureau's road of the README with the installed programs, in an empty home folder.
scratch=$(mktemp -d)
examples=/usr/share/tallyfen/guide/examples
(
  export HOME=$scratch/home
  unset XDG_CONFIG_HOME XDG_DATA_HOME
  mkdir -p "$HOME" && cd "$HOME"
  key=$(tallyfen-cli payers add $examples/acme.json)
  test "$key" = 51824753556001
  tallyfen-cli supplier set-default $examples/bureau.json
  tallyfen-cli new acme.tlyf --year 2024
  tallyfen-cli set-payer acme.tlyf "$key"
  tallyfen-cli set-supplier acme.tlyf --default
  tallyfen-cli set-ref acme.tlyf "ACME 2024"
  tallyfen-cli import acme.tlyf --type INB $examples/inb.txt
  tallyfen-cli import acme.tlyf --type ETP $examples/etp.txt
  tallyfen-cli import acme.tlyf --type BUS $examples/bus.txt
  tallyfen-cli check acme.tlyf --save
  tallyfen-cli generate acme.tlyf --summary summary.txt
  mkdir pdf  # the folder must exist, as in the desktop program
  tallyfen-cli payment-summaries acme.tlyf --folder pdf
  test -s EMPDUPE.A01 && test -s summary.txt
  test "$(ls pdf/*.pdf | wc -l)" -eq 7
  help=$(tallyfen-cli help import-columns)
  [[ $help == *"Lump Sum A Type"* ]]
)

$sudo apt-get remove -y -qq tallyfen
removed=yes
if dpkg-query -W -f='${Status}' tallyfen 2>/dev/null | grep -q "install ok installed" ||
  [ -e /usr/bin/tallyfen-cli ] || [ -e /usr/share/tallyfen ]; then
  echo "the package was not removed" >&2
  exit 1
fi
echo "== the package installed, ran and was removed"
