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
# apt's and dpkg's account of every package goes to a log, shown only when
# the install fails.
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# On a desktop's first start another package manager (unattended upgrades,
# PackageKit) often holds apt's locks. apt-get waits for dpkg's lock itself
# when given a time-out, but fails at once while the package lists' or the
# downloads' lock is held: then this waits and starts it again, within the
# same ten minutes. The wait is said once, with apt's words on who holds it.
lock_wait=600
apt_get() {  # apt_get ARGUMENT...: apt-get as root, its output in $log
    local begun=$SECONDS said="" code
    while :; do
        code=0
        # sudo clears the environment, so the settings go through env; apt's
        # messages in English, which say when a lock is held.
        "${as_root[@]}" env -u LC_ALL LC_MESSAGES=C DEBIAN_FRONTEND=noninteractive \
                apt-get -o DPkg::Lock::Timeout="$((lock_wait - (SECONDS - begun)))" "$@" 2>&1 |
            awk -v said="$said" '
                { print }
                said == "" && /Could not get lock/ {
                    holder = $0
                    sub(/^(E: |Waiting for cache lock: )/, "", holder)
                    print "Another program holds the package lock (" holder "); waiting for it, ten minutes at most." >"/dev/stderr"
                    fflush("/dev/stderr")
                    said = 1
                }' >"$log" || code=$?
        [ "$code" -ne 0 ] || return 0
        grep -q 'Could not get lock' "$log" && [ $((SECONDS - begun)) -lt "$lock_wait" ] || return "$code"
        said=1
        sleep 2
    done
}
apt_get update -qq || { cat "$log" >&2; exit 1; }
apt_get install -y -q --no-install-recommends "${missing[@]}" || { cat "$log" >&2; exit 1; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$log" || true
