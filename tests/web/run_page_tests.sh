#!/usr/bin/env bash
# Runs the page tests: both pages as files, in headless Chromium (driven by
# Selenium; on a desktop screen and, with touch, on phones and a tablet in its
# mobile emulation) and in Firefox ESR, from file:// with no server.
#   tests/web/run_page_tests.sh [PAGES]     PAGES: the folder with tarvolo.html
#                                           and pemrick.html (build-web/)
# Debian's Python runs them: its Selenium and the chromium-driver that fits
# Debian's Chromium.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export TP_WEB_PAGES="$(cd "${1:-$here/../../build-web}" && pwd)"
cd "$here"
exec /usr/bin/python3 -m unittest -v page_files_test pemrick_page_test tarvolo_page_test touch_page_test \
    firefox_page_test
