#!/usr/bin/env bash
# Checks a Debian package with lintian, Debian's own checker of packages:
# what it merely notes passes, an error or a warning fails. lintian advises
# against running as root, so root runs it as nobody, and from /, as the
# folder of the call may be one that nobody cannot enter.
#   scripts/lintian-check.sh DEB
set -uo pipefail
checker=()
deb="$1"
# Where root cannot start a program as another user (a root entered through
# proot), lintian runs as root and says so.
if [ "$(id -u)" -eq 0 ] && runuser -u nobody -- true 2>/dev/null; then
    checker=(runuser -u nobody --)
    # The package may lie in a folder that nobody cannot enter (root's home).
    copy="$(mktemp -d)"
    trap 'rm -rf "$copy"' EXIT
    chmod 755 "$copy"
    cp "$1" "$copy/"
    chmod 644 "$copy/$(basename "$1")"
    deb="$copy/$(basename "$1")"
fi
status=0
if report="$(cd / && "${checker[@]}" lintian --fail-on error,warning "$deb" 2>&1)"; then
    echo "lintian finds no error and no warning in $(basename "$1")${report:+; it notes:}"
else
    echo "FAILED: lintian finds errors or warnings in $(basename "$1"):"
    status=1
fi
[ -z "$report" ] || echo "$report" | sed 's/^/  /'
exit $status
