#!/usr/bin/env bash
# Takes the pictures of both windows at twice the usual scale
# (QT_SCALE_FACTOR=2) that the README shows, each window on a virtual screen of
# its own. Needs a build (bash scripts/build.sh) and the packages from
# scripts/packages/packaging.txt.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
declare -A caption=([pemrick]=Form1 [tarvolo]=Form2)
for program in pemrick tarvolo; do
    if [ -x "$build/$program/$program" ]; then
        /usr/bin/python3 "$root/tests/packaging/desktop_session.py" screenshot \
            "$build/$program/$program" "${caption[$program]}" "$root/docs/$program-scale2.png" 2
    fi
done
