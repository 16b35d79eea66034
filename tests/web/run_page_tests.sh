#!/usr/bin/env bash
# Runs the page tests: both pages as files, in headless Chromium (driven by
# Selenium; on a desktop screen and, with touch, on phones and a tablet in its
# mobile emulation) and in Firefox ESR, from file:// with no server.
#   tests/web/run_page_tests.sh [PAGES]     PAGES: the folder with tarvolo.html
#                                           and pemrick.html (build-web/)
# Debian's Python runs them: its Selenium and the chromium-driver that fits
# Debian's Chromium. The audit's axe-core comes from npm.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export TP_WEB_PAGES="$(cd "${1:-$here/../../build-web}" && pwd)"
# axe-core, the accessibility audit that the page tests run inside the pages,
# from npm into a folder of the build (TP_AXE_DIR names another); npm is the
# machine's or else Debian's.
axe="${TP_AXE_DIR:-$TP_WEB_PAGES/npm}"
axe_version=4.14.1
export TP_AXE_SCRIPT="$axe/node_modules/axe-core/axe.min.js"
if ! grep -qs "\"version\": \"$axe_version\"" "$axe/node_modules/axe-core/package.json"; then
    command -v npm >/dev/null || "$here/../../scripts/install-deps.sh" "$here/../../scripts/packages/npm.list"
    npm install --prefix "$axe" --no-save --no-package-lock --no-audit --no-fund --ignore-scripts \
        "axe-core@$axe_version"
fi
cd "$here"
exec /usr/bin/python3 -m unittest -v page_files_test pemrick_page_test tarvolo_page_test touch_page_test \
    audit_page_test firefox_page_test
