#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the ctest suite of the
# main build, then each further stage in scripts/extra-tests/ in name order.
# Warnings count as errors here. With TP_MAIN_SUITE_ONLY=1 set, only the
# ctest suite of the main build runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DTP_WERROR=ON
(cd "${BUILD_DIR:-$root/build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
if [ -n "${TP_MAIN_SUITE_ONLY:-}" ]; then
    echo "The further stages in scripts/extra-tests/ are left out (TP_MAIN_SUITE_ONLY is set)."
    exit 0
fi
for stage in "$root"/scripts/extra-tests/*.sh; do
    [ -e "$stage" ] || continue
    echo "== $(basename "$stage")"
    bash "$stage"
done
