#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the ctest suite of the
# main build, then each further stage in scripts/extra-tests/ in name order.
# Warnings count as errors here. With TP_MAIN_SUITE_ONLY=1 set, only the
# ctest suite of the main build runs.
#
# A stage that cannot do its job on this machine (no root or sudo, no way to
# enter a fresh root) says why and counts as skipped; one that fails makes
# the command fail, after the other stages ran. The end is a table of every
# stage with its outcome and time. With TP_NO_SKIPS=1 set (CI, which has
# every capability), a skipped stage fails the command too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
names=() outcomes=() times=()
record() {  # record NAME OUTCOME SECONDS
    names+=("$1")
    outcomes+=("$2")
    times+=("$3")
}
summary() {
    echo
    printf '%-26s %7s  %s\n' Stage Time Outcome
    local i
    for i in "${!names[@]}"; do
        printf '%-26s %5d s  %s\n' "${names[i]}" "${times[i]}" "${outcomes[i]}"
    done
}

start=$SECONDS
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTP_WERROR=ON
if (cd "${BUILD_DIR:-$root/build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"); then
    record "main suite" passed $((SECONDS - start))
else
    record "main suite" failed $((SECONDS - start))
    summary
    exit 1
fi
if [ -n "${TP_MAIN_SUITE_ONLY:-}" ]; then
    echo "The further stages in scripts/extra-tests/ are left out (TP_MAIN_SUITE_ONLY is set)."
    exit 0
fi

status=0
for stage in "$root"/scripts/extra-tests/*.sh; do
    [ -e "$stage" ] || continue
    name="$(basename "$stage")"
    echo "== $name"
    log="$(mktemp)"
    begun=$SECONDS
    code=0
    bash "$stage" 2>&1 | tee "$log" || code="${PIPESTATUS[0]}"
    if [ "$code" -eq 0 ]; then
        record "$name" passed $((SECONDS - begun))
    elif [ "$code" -eq "$TP_SKIPPED" ]; then
        reason="$(sed -n 's/^Skipped: //p' "$log" | tail -n 1)"
        record "$name" "skipped (${reason:-no reason given})" $((SECONDS - begun))
        if [ -n "${TP_NO_SKIPS:-}" ]; then
            echo "FAILED: $name was skipped, and TP_NO_SKIPS asks for every stage"
            status=1
        fi
    else
        record "$name" "failed (exit $code)" $((SECONDS - begun))
        status=1
    fi
    rm -f "$log"
done
record "in all" "$([ "$status" -eq 0 ] && echo passed || echo failed)" $((SECONDS - start))
summary
exit "$status"
