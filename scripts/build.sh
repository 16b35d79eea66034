#!/usr/bin/env bash
# Builds into build/ (Ninja, RelWithDebInfo) on all cores; configures first
# where nothing is configured yet. Further arguments are CMake options.
#   scripts/build.sh programs [OPTION...]   only the two programs, with what
#                                           installing them needs (manual
#                                           pages, changelog); a build/
#                                           configured here leaves the tests
#                                           and benchmarks out
#   scripts/build.sh [OPTION...]            everything, the tests and
#                                           benchmarks turned on again where
#                                           build/ has them off
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
build="${BUILD_DIR:-$root/build}"
if [ "${1:-}" = programs ]; then
    shift
    tp_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF -- "$@"
    cmake --build "$build" --parallel "$(nproc)" --target runtime
else
    tp_configure "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -- -DTP_BUILD_TESTS=ON -DTP_BUILD_BENCHMARKS=ON "$@"
    cmake --build "$build" --parallel "$(nproc)"
fi
