#!/usr/bin/env bash
# scripts/test.sh's account of the stages: a stage that skips (and says why)
# does not fail the command, unless TP_NO_SKIPS asks for every stage; a
# stage that fails does, after the later stages ran; the closing table names
# each stage's outcome. The stages here are stand-ins, and so are the
# installing and the building, which test.sh runs first.
#   tests/scripts/stage_outcomes_test.sh CLONE
set -uo pipefail
clone="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

# case NAME EXPECTED-EXIT "STAGE..." [ENV...] -- EXPECTED-LINE...
# A stage is pass, skip or fail; the expected lines must stand in the output.
case_() {
    local name="$1" expected="$2" stages="$3"
    shift 3
    local environment=()
    while [ "$1" != -- ]; do environment+=("$1"); shift; done
    shift
    local tree="$work/$name"
    mkdir -p "$tree/scripts/extra-tests" "$tree/build"
    cp "$clone/scripts/test.sh" "$clone/scripts/lib.sh" "$tree/scripts/"
    printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/install-deps.sh"
    printf '#!/bin/sh\nexit 0\n' >"$tree/scripts/build.sh"
    chmod +x "$tree/scripts/install-deps.sh" "$tree/scripts/build.sh"
    local i=0 stage
    for stage in $stages; do
        i=$((i + 1))
        case "$stage" in
            pass) echo 'echo ran' ;;
            skip) echo 'root="$(cd "$(dirname "$0")/../.." && pwd)"; source "$root/scripts/lib.sh"; tp_skip "no sudo; would try things"' ;;
            fail) echo 'exit 3' ;;
        esac >"$tree/scripts/extra-tests/${i}0-$stage.sh"
    done
    local output status
    output="$(cd "$tree" && env -u TP_NO_SKIPS -u TP_MAIN_SUITE_ONLY BUILD_DIR="$tree/build" "${environment[@]}" \
        bash scripts/test.sh 2>&1)"
    status=$?
    local problem=""
    [ "$status" -eq "$expected" ] || problem="exit $status, not $expected"
    local line
    for line in "$@"; do
        grep -qE "$line" <<<"$output" || problem="${problem:+$problem; }no line matching '$line'"
    done
    if [ -n "$problem" ]; then
        echo "FAILED $name: $problem; the output:"
        sed 's/^/    /' <<<"$output"
        failures=$((failures + 1))
    else
        echo "ok $name"
    fi
}

case_ all-pass 0 "pass pass" -- \
    '^10-pass\.sh +[0-9]+ s +passed$' '^20-pass\.sh +[0-9]+ s +passed$' '^in all +[0-9]+ s +passed$'
case_ a-skip-passes 0 "pass skip" -- \
    '^Skipped: no sudo; would try things$' '^20-skip\.sh +[0-9]+ s +skipped \(no sudo; would try things\)$' \
    '^in all +[0-9]+ s +passed$'
case_ a-skip-fails-where-none-may-skip 1 "skip pass" TP_NO_SKIPS=1 -- \
    '^FAILED: 10-skip\.sh was skipped' '^20-pass\.sh +[0-9]+ s +passed$' '^in all +[0-9]+ s +failed$'
case_ a-failure-fails-after-the-rest-ran 1 "fail pass" -- \
    '^10-fail\.sh +[0-9]+ s +failed \(exit 3\)$' '^20-pass\.sh +[0-9]+ s +passed$' '^in all +[0-9]+ s +failed$'
case_ main-suite-only 0 "fail" TP_MAIN_SUITE_ONLY=1 -- \
    'left out \(TP_MAIN_SUITE_ONLY is set\)'
exit $((failures > 0))
