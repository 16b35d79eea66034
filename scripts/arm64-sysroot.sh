#!/usr/bin/env bash
# Makes the arm64 sysroot that the cross build (scripts/cross-arm64.sh)
# compiles against and its tests run in: Debian's arm64 packages of this
# machine's own release, named in scripts/packages/cross-arm64-unpacked.list,
# which mmdebstrap downloads with their dependencies and unpacks, running
# nothing of them, into a tarball. The tarball is kept in $TP_CROSS_CACHE
# (/var/cache/tarvolo-pemrick for root, else ~/.cache/tarvolo-pemrick) under
# a name made from the release and the list, and unpacked into the sysroot
# folder; a changed list makes a new one. Nothing is installed for arm64 on
# the machine itself: that would pull in the arm64 C library, which dpkg
# keeps at the very version of the machine's own and so may upgrade that
# first.
#   scripts/arm64-sysroot.sh SYSROOT-FOLDER
# A user makes the tarball in a user namespace of mmdebstrap's own (uidmap,
# and the user's range in /etc/subuid) where the kernel allows it, else
# through sudo.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
sysroot="$1"
packages="$root/scripts/packages"
start=$SECONDS

release="$(. /etc/os-release && echo "${VERSION_CODENAME:?no release name in /etc/os-release}")"
mapfile -t wanted < <(tp_package_names "$packages/cross-arm64-unpacked.list")
# "sysroot 2" stands for the way it is made below: a change there changes it.
key="$(printf '%s\n' "sysroot 2" "$release" "${wanted[@]}" | sha256sum | cut -c1-16)"
if [ "$(id -u)" -eq 0 ]; then
    cache="${TP_CROSS_CACHE:-/var/cache/tarvolo-pemrick}"
else
    cache="${TP_CROSS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tarvolo-pemrick}"
fi
tarball="$cache/arm64-sysroot-$release-$key.tar"
if [ "$(cat "$sysroot/.made-from" 2>/dev/null)" != "$key" ]; then
    made="$(mktemp -d)"
    trap 'rm -rf "$made"' EXIT
    if [ ! -f "$tarball" ]; then
        mode=()
        # How mmdebstrap makes files owned by root: as root; as a user in a
        # user namespace, which needs newuidmap and a range of the user's in
        # /etc/subuid, and a kernel (and no chroot around) that allows it;
        # else as root through sudo.
        if [ "$(id -u)" -eq 0 ]; then
            as=()
        elif command -v newuidmap >/dev/null && grep -q "^$(id -un):" /etc/subuid 2>/dev/null &&
                unshare --user --map-root-user true 2>/dev/null; then
            as=(env)
            mode=(--mode=unshare)
        elif tp_as_root; then
            as=("${TP_AS_ROOT[@]}")
            chmod 755 "$made"
        else
            echo "Making the arm64 sysroot needs root, sudo, or user namespaces with uidmap and an entry in /etc/subuid." >&2
            exit 1
        fi
        echo "Unpacking Debian $release's arm64 packages ${wanted[*]} and what they depend on" \
             "(mmdebstrap ${mode[*]:-as root})"
        # The shared library descriptions of the packages (shlibs) go along, in
        # debian-shlibs at the top: the arm64 package's dependencies are read
        # off them, as dpkg-shlibdeps reads them off the installed packages.
        "${as[@]}" mmdebstrap --quiet "${mode[@]}" --arch=arm64 --variant=extract \
            --include="$(IFS=,; echo "${wanted[*]}")" \
            --extract-hook='for deb in "$1"/var/cache/apt/archives/*.deb; do dpkg-deb --info "$deb" shlibs 2>/dev/null || true; done | grep -v "^udeb:" >"$1/debian-shlibs"' \
            "$release" "$made/sysroot.tar"
        [ -O "$made/sysroot.tar" ] || "${as[@]}" chown "$(id -u):$(id -g)" "$made/sysroot.tar"
        if mkdir -p "$cache" 2>/dev/null && cp "$made/sysroot.tar" "$tarball.new" 2>/dev/null; then
            mv "$tarball.new" "$tarball"
            find "$cache" -maxdepth 1 -name "arm64-sysroot-$release-*.tar" ! -name "$(basename "$tarball")" -delete
            rm -f "$made/sysroot.tar"
        else
            tarball="$made/sysroot.tar"
        fi
    fi
    rm -rf "$sysroot"
    mkdir -p "$sysroot"
    tar -C "$sysroot" --exclude=./dev --no-same-owner -xf "$tarball"
    # Links to absolute paths would lead out of the sysroot, to this
    # machine's own files: the emulator, the linker and CMake follow them
    # inside it.
    while IFS= read -r -d '' link; do
        ln -sfn "$(realpath -s -m --relative-to="$(dirname "$link")" "$sysroot$(readlink "$link")")" "$link"
    done < <(find "$sysroot" -type l -lname '/*' -print0)
    # The font settings that fontconfig-config's installation script turns on
    # with its default answers, as on this machine: slight hinting (without
    # it the windows' captions measure a few pixels wider) and no bitmap fonts.
    for conf in 10-hinting-slight.conf 70-no-bitmaps.conf; do
        ln -sfn "../../../usr/share/fontconfig/conf.avail/$conf" "$sysroot/etc/fonts/conf.d/$conf"
    done
    echo "$key" >"$sysroot/.made-from"
    echo "arm64 sysroot ready in $((SECONDS - start)) s"
fi
# Debian 13's packages put everything under /usr, and only its base-files
# links /lib and /bin there, which is not unpacked: the programs' loader
# (/lib/ld-linux-aarch64.so.1), which the emulator looks up in the sysroot,
# would be missing. Debian 12's unpacking makes these links itself.
for dir in bin sbin lib; do
    if [ ! -e "$sysroot/$dir" ] && [ ! -L "$sysroot/$dir" ] && [ -d "$sysroot/usr/$dir" ]; then
        ln -s "usr/$dir" "$sysroot/$dir"
    fi
done
