#!/usr/bin/env bash
# Installs, from Debian's packages, what this machine does not have yet of
#   scripts/install-deps.sh run          building and running the two programs
#                                        (scripts/packages/base.txt)
#   scripts/install-deps.sh              that and everything the tests need
#                                        (every *.txt list in scripts/packages/)
#   scripts/install-deps.sh LIST...      the packages of the lists given (a
#                                        stage with needs of its own)
# The lists name no release's versions, so they serve Debian 12 and 13 alike.
# Runs as root or through sudo.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
case "${1:-all}" in
    run) lists=("$root/scripts/packages/base.txt") ;;
    all) lists=("$root"/scripts/packages/*.txt) ;;
    *) lists=("$@") ;;
esac

mapfile -t packages < <(tp_package_names "${lists[@]}")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    echo "Missing packages: ${missing[*]}; install them as root." >&2
    exit 1
fi
echo "Installing ${missing[*]} and what they need from Debian's packages; this takes a few minutes."
"${as_root[@]}" apt-get update -qq
# apt's and dpkg's account of every package goes to a log, shown only when
# the install fails. sudo clears the environment, so the setting goes through env.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$log" || true
