#!/usr/bin/env bash
# The whole project cross-built for arm64 and all its tests run under qemu,
# the window and screen-reader tests with the arm64 programs; the arm64
# Debian package made and checked by lintian.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bash "$root/scripts/cross-arm64.sh"
