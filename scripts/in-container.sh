#!/usr/bin/env bash
# Runs a command in a clone of this clone's commit inside a container, the way
# a new user first tries the project: a fresh minimal Debian root (apt, git,
# ca-certificates and sudo, nothing else) under Podman and runc with the
# default capabilities (no mounting, no device nodes, no user namespaces), as
# root with the clone in /root/src.
#   scripts/in-container.sh [SUITE [COMMAND]]
# SUITE is trixie (Debian 13, the default) or bookworm (Debian 12); COMMAND
# is 'bash scripts/test.sh' unless given. The root is the fresh-root stage's
# tarball in $TP_FRESH_CACHE (/var/cache/tarvolo-pemrick), made when missing.
# Needs root.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite="${1:-trixie}"
command="${2:-bash scripts/test.sh}"
cache="${TP_FRESH_CACHE:-/var/cache/tarvolo-pemrick}"
[ "$(id -u)" -eq 0 ] || { echo "Running a container this way needs root." >&2; exit 1; }
"$root/scripts/install-deps.sh" "$root/scripts/packages/containers.list"

base="$cache/$suite-apt-base.tar"
image="localhost/tarvolo-pemrick-$suite"
if [ ! -f "$base" ]; then
    mkdir -p "$cache"
    mmdebstrap --quiet --variant=apt --format=tar --include=git,ca-certificates,sudo "$suite" "$base.new"
    mv "$base.new" "$base"
fi
# The image is made again when the tarball is newer.
made="$(podman image inspect --format '{{.Labels.made}}' "$image" 2>/dev/null || true)"
if [ "$made" != "$(stat -c %Y "$base")" ]; then
    podman import --quiet --change "LABEL made=$(stat -c %Y "$base")" "$base" "$image" >/dev/null
fi

# The commit alone, without the worktree's links to its repository.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git clone --quiet --no-local "$root" "$work/src"
git -C "$work/src" checkout --quiet --detach "$(git -C "$root" rev-parse HEAD)"

# The container reaches the network through the host's, so it trusts the
# certificate authorities the host's administrator added (a proxy's, say),
# as the machine of a user on that network would.
authorities=()
if compgen -G '/usr/local/share/ca-certificates/*.crt' >/dev/null; then
    authorities=(-v /usr/local/share/ca-certificates:/host-authorities:ro)
fi

podman --runtime runc --cgroup-manager=cgroupfs run --rm --network=host \
    --ulimit nofile=20000:20000 --ulimit nproc=20000:20000 \
    "${authorities[@]}" -v "$work/src":/src:ro "$image" \
    bash -c 'if [ -d /host-authorities ]; then cp /host-authorities/*.crt /usr/local/share/ca-certificates/ && update-ca-certificates >/dev/null; fi
        cp -r /src /root/src && cd /root/src && exec env -i HOME=/root LANG=C.UTF-8 PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"' \
    inside "$command"
