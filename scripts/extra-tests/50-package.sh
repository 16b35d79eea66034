#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error, no warning),
# installs it the way a user does
# (apt-get install ./….deb), starts each installed program through its menu
# entry on a virtual screen, finds its window, closes it and expects exit code
# 0; then removes the package again and whatever the install brought along,
# so the machine is left as it was found. Needs root (or sudo) for apt-get.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BUILD_DIR:-$root/build}"
package=tarvolo-pemrick
source "$root/scripts/lib.sh"

declare -A caption=([pemrick]=Form1 [tarvolo]=Form2)
programs=()
for program in pemrick tarvolo; do
    [ -x "$build/$program/$program" ] && programs+=("$program")
done
if [ ${#programs[@]} -eq 0 ]; then
    tp_skip "no program is built yet in $build; would package, install and start them"
fi
tp_as_root || tp_skip "installing the package needs root or sudo; would build, install and start it"
as_root=("${TP_AS_ROOT[@]}")
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    tp_skip "$package is installed on this machine already, and this check would replace it"
fi

installed_packages() { dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' | awk '$4 == "installed" {print $1}' | sort; }
before="$(mktemp)"
installed_packages >"$before"
out="$(mktemp -d)"
chmod 755 "$out"  # apt reads the .deb as its own unprivileged user
cleanup() {
    if dpkg-query -W "$package" >/dev/null 2>&1; then
        "${as_root[@]}" apt-get purge -y -qq "$package" >/dev/null
    fi
    # Dependencies that the install pulled in go again; nothing else is touched.
    mapfile -t brought < <(installed_packages | comm -13 "$before" -)
    if [ ${#brought[@]} -gt 0 ]; then
        echo "Removing what the install brought along: ${brought[*]}"
        "${as_root[@]}" apt-get purge -y -qq "${brought[@]}" >/dev/null
    fi
    rm -rf "$out" "$before"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb="$(echo "$out"/"$package"_*.deb)"
echo "Built $(basename "$deb"):"
dpkg-deb --field "$deb" Package Version Depends | sed 's/^/  /'

status=0
bash "$root/scripts/lintian-check.sh" "$deb" || status=1

"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
echo "Installed; the package holds:"
dpkg-query -L "$package" | grep -E '^/usr/(bin|share/(applications|metainfo|icons/.*/apps))/.' | sed 's/^/  /'

for program in "${programs[@]}"; do
    entry="/usr/share/applications/io.github.tarvolo.${program^}.desktop"
    command="$(sed -n 's/^Exec=//p' "$entry")"
    executable="$(command -v "$command")"
    if [ "$executable" != "/usr/bin/$program" ]; then
        echo "FAILED: the menu entry of $program starts '$command', found at '$executable'"
        status=1
        continue
    fi
    (cd / && /usr/bin/python3 "$root/tests/packaging/desktop_session.py" smoke "$executable" "${caption[$program]}") \
        || status=1
done
exit $status
