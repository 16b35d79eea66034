#!/usr/bin/env bash
# The browser edition: the Qt-free layers built for WebAssembly (SIMD128)
# with Debian's Emscripten into build-web/, and their tests run under node:
# the same numbers, value sets, window models and batch throws as on the
# desktop, on a processor with a 32-bit size_t and without the x87 format.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$root/build-web"
start=$SECONDS
bash "$root/scripts/build-web.sh" -DTP_WERROR=ON
built=$SECONDS
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)")
echo "web stage: build $((built - start)) s, tests under node $((SECONDS - built)) s"
# The two pages themselves, as a user opens them from file://: headless
# Chromium driven by Selenium, and Firefox ESR.
pages=$SECONDS
bash "$root/tests/web/run_page_tests.sh" "$build"
echo "web stage: page tests $((SECONDS - pages)) s"
