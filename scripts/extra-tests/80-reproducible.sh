#!/usr/bin/env bash
# The downloads are reproducible: scripts/release.sh, run in two clones of the
# commit under test that lie in folders of other names and lengths, one after
# the other, makes the same bytes for every file in dist/, and the second
# clone's files pass `sha256sum -c` against the first one's SHA256SUMS, as a
# user checks a download. Where files differ, diffoscope names the
# difference inside them. The second build compiles everything afresh rather
# than take the first one's objects from ccache, which would hide a
# difference that the compiler makes.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib.sh"
tp_as_root || tp_skip "the release installs its tools and makes the arm64 sysroot with root or sudo; would build the downloads twice and compare them"
"$root/scripts/install-deps.sh" "$root/scripts/packages/reproducible.list"
start=$SECONDS

work="$(mktemp -d /var/tmp/reproducible.XXXXXX)"
trap 'rm -rf "$work"' EXIT
commit="$(git -C "$root" rev-parse HEAD)"
first="$work/a"
second="$work/second-clone"
for clone in "$first" "$second"; do
    git clone --quiet "$root" "$clone"
    git -C "$clone" checkout --quiet --detach "$commit"
done
echo "== the release in $first"
bash "$first/scripts/release.sh"
made=$SECONDS
echo "== the release in $second, compiled afresh; its files are held against the first's checked ones"
CCACHE_RECACHE=1 TP_RELEASE_UNCHECKED=1 bash "$second/scripts/release.sh"
remade=$SECONDS

status=0
if ! (cd "$first/dist" && ls) | cmp -s - <(cd "$second/dist" && ls); then
    echo "FAILED: the two releases hold other files: $(cd "$first/dist" && echo *) and $(cd "$second/dist" && echo *)"
    status=1
fi
for file in "$first"/dist/*; do
    name="$(basename "$file")"
    if cmp -s "$file" "$second/dist/$name"; then
        echo "same bytes: $name ($(stat -c %s "$file") bytes)"
    else
        echo "FAILED: $name differs between the two releases; diffoscope finds:"
        diffoscope --text - --max-report-size 200000 "$file" "$second/dist/$name" | head -n 200 || true
        status=1
    fi
done
(cd "$second/dist" && sha256sum -c "$first/dist/SHA256SUMS") || status=1
echo "reproducible stage: first release $((made - start)) s, second $((remade - made)) s, comparison $((SECONDS - remade)) s"
exit "$status"
