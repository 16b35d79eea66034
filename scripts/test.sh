#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the ctest suite of the
# main build, then each further stage in scripts/extra-tests/ in name order.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
(cd "${BUILD_DIR:-$root/build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
for stage in "$root"/scripts/extra-tests/*.sh; do
    [ -e "$stage" ] || continue
    echo "== $(basename "$stage")"
    bash "$stage"
done
