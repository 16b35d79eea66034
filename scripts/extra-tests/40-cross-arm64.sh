#!/usr/bin/env bash
# The Qt-free layers cross-built for arm64 and their tests run under qemu:
# the same results on a processor without the x87 format.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bash "$root/scripts/cross-arm64.sh"
