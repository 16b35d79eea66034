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
build="${BUILD_DIR:-$root/build}"
# Paths below the clone are hashed relative to it, so that another clone of
# the same code (CI's, a worktree) reuses what ccache already holds.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
# With debugging information ccache also hashes the build folder, and so
# would miss what another clone compiled; the information names that clone's
# folder then, which nothing reads.
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
targets=()
if [ "${1:-}" = programs ]; then
    shift
    targets=(--target runtime)
    parts=(-DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF)
else
    parts=(-DTP_BUILD_TESTS=ON -DTP_BUILD_BENCHMARKS=ON)
fi

if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${parts[@]}" "$@"
elif [ ${#targets[@]} -eq 0 ] && grep -Eq '^TP_BUILD_(TESTS|BENCHMARKS):BOOL=OFF$' "$build/CMakeCache.txt"; then
    cmake -B "$build" "${parts[@]}" "$@"
elif [ $# -gt 0 ]; then
    cmake -B "$build" "$@"
fi
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
