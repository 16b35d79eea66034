#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop finds
# there for every program named on the command line: the program itself, its
# menu entry, its icon, its AppStream metadata and its manual pages, each valid
# by the freedesktop.org checkers and pointing at the others.
#   installed_metadata_test.sh BUILD_DIR VERSION PROGRAM...
set -euo pipefail
build="$1" version="$2"
shift 2
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
root="$scratch/usr"
cmake --install "$build" --prefix "$root" --component Runtime >/dev/null

failures=0
# AppStream 1.0 (Debian 13) notes the developer_name tag, the only one that
# 0.16 (Debian 12) knows, as deprecated, and its strict mode fails on notes;
# without --strict it still fails on every warning.
strict=(--strict)
case "$(appstreamcli --version)" in *"version: 0."*) ;; *) strict=() ;; esac
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# appstream_accepts ARGS...: appstreamcli with ARGS passes, or fails on no
# finding but one: the project has no homepage of its own, and AppStream 1.0
# warns of the missing one (url-homepage-missing). An address made up for it
# could belong to someone else.
appstream_accepts() {
    local report failing='^ *[EW]: '
    report="$(appstreamcli "$@" 2>&1)" && { echo "$report"; return 0; }
    echo "$report"
    [ ${#strict[@]} -eq 0 ] || failing='^ *[EWI]: '
    grep -q ': url-homepage-missing$' <<<"$report" || return 1
    grep -E "$failing" <<<"$report" | grep -qv ': url-homepage-missing$' && return 1
    echo "(accepted: the missing homepage is the only finding that fails)"
}

for program in "$@"; do
    id="io.github.tarvolo.${program^}"
    desktop="$root/share/applications/$id.desktop"
    metainfo="$root/share/metainfo/$id.metainfo.xml"
    icon="$root/share/icons/hicolor/scalable/apps/$id.svg"
    echo "== $program ($id)"
    [ -x "$root/bin/$program" ] || fail "$program is not installed as an executable in bin/"
    for file in "$desktop" "$metainfo" "$icon"; do
        [ -f "$file" ] || fail "${file#"$scratch"/} is not installed"
    done
    [ $failures -eq 0 ] || continue

    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
    appstream_accepts validate --no-net "${strict[@]}" "$metainfo" || fail "appstreamcli rejects $id.metainfo.xml"
    grep -qx "Exec=$program" "$desktop" || fail "$id.desktop does not start $program"
    grep -qx "Icon=$id" "$desktop" || fail "$id.desktop does not name the icon $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
        || fail "$id.metainfo.xml does not launch $id.desktop"
    grep -q "<binary>$program</binary>" "$metainfo" || fail "$id.metainfo.xml does not provide $program"
    newest="$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)"
    [ "$newest" = "$version" ] || fail "$id.metainfo.xml's newest release is '$newest', the project is at $version"
    /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as t; t.parse(sys.argv[1])' "$icon" \
        || fail "the icon $id.svg is no well-formed SVG"
    for page in "$root/share/man/man1/$program.1.gz" "$root/share/man/de/man1/$program.1.gz"; do
        if [ ! -f "$page" ]; then
            fail "${page#"$root"/} is not installed"
        elif warnings="$(zcat "$page" | LC_ALL=C.UTF-8 groff -k -man -ww -z 2>&1)" && [ -n "$warnings" ]; then
            fail "${page#"$root"/} draws warnings: $warnings"
        fi
    done
done
[ -f "$root/share/doc/tarvolo-pemrick/copyright" ] || fail "the copyright file is not installed"
changelog="$root/share/doc/tarvolo-pemrick/changelog.gz"
if [ ! -f "$changelog" ]; then
    fail "the changelog is not installed"
else
    newest="$(zcat "$changelog" | sed -n '1s/^tarvolo-pemrick (\([^)]*\)).*/\1/p')"
    [ "$newest" = "$version" ] || fail "the changelog's newest entry is '$newest', the project is at $version"
fi

# The whole tree as AppStream's own tools see it: metadata, menu entry and icon found together.
appstream_accepts validate-tree --no-net "$root/.." || fail "appstreamcli validate-tree rejects the installed tree"

[ $failures -eq 0 ] && echo "every installed program has a valid menu entry, icon and AppStream metadata"
exit $((failures > 0))
