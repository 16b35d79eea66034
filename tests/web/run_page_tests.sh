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
# The script runs in the pages only when it is the one pinned here, byte for
# byte. npm trusts the certificate authorities the system trusts, where the
# system has its store (a network whose proxy's authority is added there).
axe="${TP_AXE_DIR:-$TP_WEB_PAGES/npm}"
axe_version=4.14.1
axe_sha256=29348999450cdf2849a8e70b7912fc2da85a849da39c0d0d5394f51d4a9ed95c
export TP_AXE_SCRIPT="$axe/node_modules/axe-core/axe.min.js"
if ! echo "$axe_sha256  $TP_AXE_SCRIPT" | sha256sum --check --status 2>/dev/null; then
    command -v npm >/dev/null || "$here/../../scripts/install-deps.sh" "$here/../../scripts/packages/npm.list"
    store=()
    [ ! -s /etc/ssl/certs/ca-certificates.crt ] || store=(--cafile /etc/ssl/certs/ca-certificates.crt)
    rm -rf "$axe/node_modules/axe-core"
    npm install "${store[@]}" --prefix "$axe" --no-save --no-package-lock --no-audit --no-fund --ignore-scripts \
        "axe-core@$axe_version"
    echo "$axe_sha256  $TP_AXE_SCRIPT" | sha256sum --check --quiet || {
        echo "axe-core $axe_version from npm is not the script pinned here; the audit does not run it." >&2
        exit 1
    }
fi
cd "$here"
exec /usr/bin/python3 -m unittest -v page_files_test pemrick_page_test tarvolo_page_test touch_page_test \
    audit_page_test firefox_page_test
