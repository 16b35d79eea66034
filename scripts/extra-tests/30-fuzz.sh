#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang into build-fuzz/ and
# runs each for FUZZ_SECONDS (60 by default), as many at once as there are
# cores. Each starts from its committed seeds and kept regression inputs and
# grows a fresh corpus in a scratch folder. A crash, a leak, a broken rule
# (an abort), a hang or a memory blow-up fails the stage; the failing input is
# printed in base64 so that it can be kept as a regression input.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-fuzz"
sources="$root/tests/fuzz"
seconds="${FUZZ_SECONDS:-60}"
source "$root/scripts/extra-tests/clang-build.env"

start=$SECONDS
clangBuild "$build" RelWithDebInfo -DTP_FUZZ=ON
built=$SECONDS

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fuzz() {
    local name="$1"
    local folders=("$work/$name" "$sources/corpus/$name")
    [ -d "$sources/regressions/$name" ] && folders+=("$sources/regressions/$name")
    local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                   -artifact_prefix="$work/$name-")
    [ -f "$sources/$name.dict" ] && options+=(-dict="$sources/$name.dict")
    mkdir -p "$work/$name"
    if "$build/tests/fuzz/${name}_fuzz" "${options[@]}" "${folders[@]}" >"$work/$name.log" 2>&1; then
        echo 0 >"$work/$name.rc"
    else
        echo $? >"$work/$name.rc"
    fi
}

names=()
for binary in "$build"/tests/fuzz/*_fuzz; do
    name="$(basename "$binary")"
    names+=("${name%_fuzz}")
done
running=0
for name in "${names[@]}"; do
    if [ "$running" -ge "$(nproc)" ]; then
        wait -n
        running=$((running - 1))
    fi
    fuzz "$name" &
    running=$((running + 1))
done
wait

failed=0
for name in "${names[@]}"; do
    log="$work/$name.log"
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
    corpus="$(grep -o 'corp: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2 || true)"
    seeds="$(find "$sources/corpus/$name" -type f | wc -l)"
    found="$(find "$work/$name" -type f | wc -l)"
    echo "$name: ${runs:-?} executions in ${seconds} s, corpus ${corpus:-?} inputs" \
         "(${seeds} seeds, ${found} new)"
    if [ "$(cat "$work/$name.rc")" != 0 ]; then
        failed=1
        echo "---- $name failed; the end of its log:"
        tail -n 60 "$log"
    fi
done
echo "fuzz stage: build $((built - start)) s, fuzzing $((SECONDS - built)) s"
exit "$failed"
