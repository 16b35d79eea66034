#!/usr/bin/env bash
# Builds the whole test suite a second time, with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer, into build-asan/, and runs it, window tests
# included (offscreen). Any memory fault, leak or undefined behaviour that a
# test reaches fails the stage. No benchmarks are built here. Then the batch
# throw's tests, whose large batches run on several threads, again with
# ThreadSanitizer (build-tsan/): any data race fails the stage.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-asan"
source "$root/scripts/extra-tests/clang-build.env"
# Stack frames that outlive their function are caught too; that check costs
# the fuzzers most of their speed, so only the test suite runs with it.
export ASAN_OPTIONS="$ASAN_OPTIONS:detect_stack_use_after_return=1"

start=$SECONDS
clangBuild "$build" Debug -DTP_SANITIZE=ON -DTP_BUILD_BENCHMARKS=OFF
built=$SECONDS
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
tested=$SECONDS
tsan="$root/build-tsan"
tp_configure "$tsan" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DTP_WERROR=ON \
    -DTP_SANITIZE_THREADS=ON -DTP_BUILD_BENCHMARKS=OFF -DTP_QT=OFF --
cmake --build "$tsan" --parallel "$(nproc)" --target tarvolo_core_tests
TSAN_OPTIONS="halt_on_error=1" "$tsan/tests/tarvolo/tarvolo_core_tests"
echo "sanitizer stage: build $((built - start)) s, tests $((tested - built)) s, threads $((SECONDS - tested)) s"
