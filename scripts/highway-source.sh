#!/usr/bin/env bash
# Fetches Debian's source package of Google Highway, of the same version as
# the installed libhwy-dev, into FOLDER and unpacks it there; prints the
# unpacked folder, which holds hwy/targets.cc and hwy/aligned_allocator.cc
# (the run-time choice of the instruction set and the aligned allocation,
# which libhwy-dev has only as a library for this machine):
#   scripts/highway-source.sh FOLDER
# The machine's apt set-up is left as it is: apt runs with a list of sources
# and a state of its own in FOLDER/apt, which names, as source archives,
# the archives that the installed version came from. apt checks the
# downloaded files against the checksums of the archive's signed index, as
# for every package; the unpacking happens only when they match. Runs as any
# user; the only thing fetched is the source package.
set -euo pipefail
folder="$(mkdir -p "$1" && cd "$1" && pwd)"
package=libhwy-dev
version="$(dpkg-query -W -f='${Version}' "$package")"
source_name="$(dpkg-query -W -f='${source:Package}' "$package")"
# A binary rebuilt alone (1.2.0-2+b2) comes from the source of its own
# version without the rebuild's suffix (1.2.0-2).
source_version="$(dpkg-query -W -f='${source:Version}' "$package")"
upstream="${source_version#*:}"
upstream="${upstream%-*}"
unpacked="$folder/$source_name-$upstream"
stamp="$folder/$source_name-$source_version.unpacked"
if [ -f "$stamp" ] && [ -f "$unpacked/hwy/targets.cc" ]; then
    echo "$unpacked"
    exit 0
fi

# The archives that offer the installed version, as apt-cache names them:
# "500 http://deb.debian.org/debian bookworm/main amd64 Packages".
mapfile -t origins < <(apt-cache policy "$package" | awk -v version="$version" '
    $1 == "***" || /^ +[^ ]+ [0-9]+$/ { mine = ($1 == "***" ? $2 : $1) == version; next }
    mine && $2 ~ "://" && $NF == "Packages" { print $2, $3 }' | sort -u)
if [ ${#origins[@]} -eq 0 ]; then
    echo "No archive offers $package $version any more, so neither its source; install the" \
         "archive's current version (apt-get install $package)" >&2
    exit 1
fi
apt="$folder/apt"
rm -rf "$apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/sources.list.d"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
for origin in "${origins[@]}"; do
    uri="${origin% *}"
    where="${origin#* }"
    options=""
    [ -f "$keyring" ] && [[ "$uri" == *debian* ]] && options="[signed-by=$keyring] "
    echo "deb-src $options$uri ${where%/*} ${where##*/}"
done >"$apt/sources.list"
settings=(-o Dir::Etc::sourcelist="$apt/sources.list" -o Dir::Etc::sourceparts="$apt/sources.list.d"
          -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User="$(id -un)")
apt-get "${settings[@]}" -qq update
rm -rf "$unpacked" "$stamp"
(cd "$folder" && apt-get "${settings[@]}" -q source "$source_name=$source_version" >/dev/null)
[ -f "$unpacked/hwy/targets.cc" ] || { echo "The source package of $source_name has no hwy/targets.cc" >&2; exit 1; }
touch "$stamp"
echo "$unpacked"
