#!/usr/bin/env bash
# Takes the pictures of both windows at twice the usual scale
# (QT_SCALE_FACTOR=2) that the README shows, each window on a virtual screen
# of its own, under a German locale: Pemrick as it starts, Tarvolo after one
# batch throw of 1000 (three Tabs from the combinations field to "Wirf die
# Anzahl", then the space bar).
# Needs a build (bash scripts/build.sh) and the test packages
# (bash scripts/install-deps.sh).
set -euo pipefail
# As a German user sees them: the mean with a decimal comma. Qt reads the
# decimal separator from the name alone; the system need not have the locale.
export LC_ALL=de_DE.UTF-8 2>/dev/null
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
shoot() {
    local program="$1" caption="$2"
    shift 2
    if [ -x "$build/$program/$program" ]; then
        /usr/bin/python3 "$root/tests/packaging/desktop_session.py" screenshot \
            "$build/$program/$program" "$caption" "$root/docs/$program-scale2.png" 2 "$@"
    fi
}
shoot pemrick Form1
shoot tarvolo Form2 Tab Tab Tab space
