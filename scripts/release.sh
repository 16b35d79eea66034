#!/usr/bin/env bash
# Builds everything a user downloads into dist/, from the committed state of
# this clone:
#   tarvolo-pemrick_<version>_amd64.deb   the two programs for amd64
#   tarvolo-pemrick_<version>_arm64.deb   the same for arm64 (cross-built)
#   tarvolo.html, pemrick.html            the two programs as web pages
#   tarvolo.exe, pemrick.exe              the two programs for Windows, one
#                                         static file each (where this clone
#                                         builds them)
#   SHA256SUMS                            the checksums of all the others
# Each file passes its checks first (lintian on both packages, the page tests
# in Chromium and Firefox); SHA256SUMS is written last, only when all passed.
# The version is the project's, from the top CMakeLists.txt.
#
# The build is reproducible: two clones of the same commit, in any folders,
# at any time, make the same bytes. Every time stamp inside the files is the
# last commit's (SOURCE_DATE_EPOCH), the compilers write the clone's folder as
# "." (-ffile-prefix-map), the archives hold root as owner, and the builds
# happen in fresh folders below build-release/ (the arm64 sysroot stays).
# scripts/extra-tests/80-reproducible.sh shows it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/lib.sh"
out="$root/build-release"
dist="$root/dist"
start=$SECONDS

if [ -n "$(git -C "$root" status --porcelain)" ]; then
    echo "The clone has changes that are not committed; a release is made from a commit:" >&2
    git -C "$root" status --short >&2
    exit 1
fi
version="$(sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "No version in the project() line of CMakeLists.txt" >&2; exit 1; }
changelog_version="$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$root/packaging/changelog")"
if [ "$changelog_version" != "$version" ]; then
    echo "packaging/changelog's newest entry is $changelog_version, the project is $version" >&2
    exit 1
fi

SOURCE_DATE_EPOCH="$(git -C "$root" log -1 --format=%ct)"
export SOURCE_DATE_EPOCH
# Read by CMake when it configures a folder for the first time, on top of
# what a toolchain asks for.
export CXXFLAGS="-ffile-prefix-map=$root=."
export CFLAGS="$CXXFLAGS"
# cpack dates every file of a package at SOURCE_DATE_EPOCH; the file modes
# come from the umask.
export TZ=UTC
umask 022

rm -rf "$out/amd64" "$out/web" "$out/windows" "$dist"
if [ -d "$out/arm64" ]; then
    find "$out/arm64" -mindepth 1 -maxdepth 1 ! -name sysroot -exec rm -rf {} +
fi
mkdir -p "$dist"

echo "== amd64"
"$root/scripts/install-deps.sh" "$root"/scripts/packages/{base,packaging}.txt
BUILD_DIR="$out/amd64" bash "$root/scripts/build.sh" programs
(cd "$out/amd64" && cpack -G DEB -B "$out/amd64" >/dev/null)
echo "== arm64"
BUILD_DIR="$out/amd64" TP_ARM64_BUILD_DIR="$out/arm64" bash "$root/scripts/cross-arm64.sh" package
echo "== web pages"
BUILD_DIR="$out/amd64" TP_WEB_BUILD_DIR="$out/web" bash "$root/scripts/build-web.sh" pages
echo "== Windows"
BUILD_DIR="$out/amd64" TP_WINDOWS_BUILD_DIR="$out/windows" bash "$root/scripts/build-windows.sh" programs

status=0
for arch in amd64 arm64; do
    deb="$out/$arch/tarvolo-pemrick_${version}_$arch.deb"
    [ -f "$deb" ] || { echo "No $deb was made" >&2; exit 1; }
    cp "$deb" "$dist/"
done
cp "$out/web/tarvolo.html" "$out/web/pemrick.html" "$dist/"
# The Windows programs without their symbols, which a user's program does
# not need. The linker wrote no time stamp into them; strip writes one, the
# last commit's (SOURCE_DATE_EPOCH). A clone whose toolkit has no Windows
# backend yet builds none.
exes=()
for program in tarvolo pemrick; do
    exe="$out/windows/$program/$program.exe"
    if [ -f "$exe" ]; then
        x86_64-w64-mingw32-strip -o "$dist/$program.exe" "$exe"
        exes+=("$program.exe")
    fi
done
# The reproducibility stage's second clone compares its files byte for byte
# with the first clone's, which passed these checks: it leaves them out
# (TP_RELEASE_UNCHECKED=1).
if [ -z "${TP_RELEASE_UNCHECKED:-}" ]; then
    bash "$root/scripts/lintian-check.sh" "$dist/tarvolo-pemrick_${version}_amd64.deb" || status=1
    # The arm64 package was checked by lintian as it was made.
    # The audit's axe-core is kept in the build, not among the downloads.
    TP_AXE_DIR="$out/npm" bash "$root/tests/web/run_page_tests.sh" "$dist" || status=1
fi
if [ "$status" -ne 0 ]; then
    echo "A check failed: dist/ holds no SHA256SUMS." >&2
    exit 1
fi
(cd "$dist" && sha256sum tarvolo-pemrick_*.deb tarvolo.html pemrick.html "${exes[@]}" >SHA256SUMS)
echo "Release $version in $dist after $((SECONDS - start)) s:"
(cd "$dist" && stat -c '  %n  %s bytes' *)
