#!/usr/bin/env bash
# The whole project cross-built for arm64 and all its tests run under qemu,
# the window and screen-reader tests with the arm64 programs; the arm64
# Debian package made, checked by lintian and left in build-arm64/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib.sh"
# The cross compiler and the emulator are installed with apt-get, and the
# sysroot's packages are unpacked as root (or in a user namespace).
tp_as_root || tp_skip "installing the cross compiler needs root or sudo; would cross-build for arm64 and run the tests under qemu"
bash "$root/scripts/cross-arm64.sh"
