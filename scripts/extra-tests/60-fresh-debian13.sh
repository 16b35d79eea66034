#!/usr/bin/env bash
# Tries the README's two commands the way a new user on Debian 13 meets them:
# makes a fresh minimal root (mmdebstrap --variant=apt: apt, git,
# ca-certificates and sudo, nothing else) from Debian's registry, clones the
# commit under test into it, runs `bash scripts/run.sh tarvolo` there while
# the package locks of the root are held for ten seconds, as another apt on a
# desktop's first start holds them, and expects it to say that it waits and
# then to show the window "Form2" on a virtual screen of the host's (found and
# closed from the host), then runs the ctest suite of the main build there
# through scripts/test.sh, and the package stage (scripts/extra-tests/
# 50-package.sh) on that build. Prints how many packages and MB each command
# installed, and the times. Needs root or sudo; it is skipped otherwise.
# Where this machine may not mount (a container with the default
# capabilities), the root is entered through proot (started by
# scripts/proot-launch.py, which steps around a gap of it), which binds the
# host's /dev, /proc and /tmp into it by following the system calls; the
# device nodes of the root's tarball are never made, as the host's /dev
# stands there.
#
# The base root is kept as a tarball in $TP_FRESH_CACHE
# (/var/cache/tarvolo-pemrick by default) for a week, beside the packages
# downloaded into the root, and ccache's folder is shared with the host (when
# the commands run as root); all of it only saves time. Further settings:
#   TP_FRESH_SUITE=bookworm   another release instead of trixie
#   TP_FRESH_USER=name        run both commands as this user, who may use sudo,
#                             instead of as root
#   TP_FRESH_COMMAND=command  run this command in the clone there in place of
#                             the main suite and the package stage, e.g.
#                             'bash scripts/test.sh' for every stage (this one
#                             too, one level deeper) or
#                             'bash scripts/cross-arm64.sh'
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
suite="${TP_FRESH_SUITE:-trixie}"
cache="${TP_FRESH_CACHE:-/var/cache/tarvolo-pemrick}"
user="${TP_FRESH_USER:-}"

source "$root/scripts/lib.sh"
what="would make a fresh $suite root and run scripts/run.sh and the main suite in it"
if [ "$(id -u)" -ne 0 ]; then
    tp_as_root || tp_skip "making a Debian root needs root or sudo; $what"
    exec "${TP_AS_ROOT[@]}" env ${TP_FRESH_SUITE:+TP_FRESH_SUITE="$TP_FRESH_SUITE"} \
        ${TP_FRESH_CACHE:+TP_FRESH_CACHE="$TP_FRESH_CACHE"} ${TP_FRESH_USER:+TP_FRESH_USER="$TP_FRESH_USER"} \
        ${TP_FRESH_COMMAND:+TP_FRESH_COMMAND="$TP_FRESH_COMMAND"} ${DISPLAY:+DISPLAY="$DISPLAY"} \
        bash "${BASH_SOURCE[0]}"
fi
"$root/scripts/install-deps.sh"  # mmdebstrap, proot, and Xvfb and python3-xlib for the host's screen
# Mounting into the root, as mmdebstrap tests it; else proot, which needs to
# trace the processes it runs.
if unshare --mount --propagation unchanged -- true 2>/dev/null; then
    proot=()
elif proot -r / true 2>/dev/null; then
    # With faccessat2 failed for proot's sake (see the script).
    proot=(python3 "$root/scripts/proot-launch.py" proot -w /)
    [ -z "$user" ] || tp_skip "sudo does not work through proot, and this machine cannot mount; $what as $user"
    echo "This machine cannot mount: the fresh root is entered through proot."
else
    tp_skip "this machine can neither mount nor trace processes (proot); $what"
fi
start=$SECONDS

work="$(mktemp -d)"
fresh="$(mktemp -d "/var/tmp/fresh-$suite.XXXXXX")"
mounted=()
cleanup() {
    local status=$?
    # Whatever still runs inside the root would keep its mounts busy.
    local process
    for process in /proc/[0-9]*; do
        if [ "$(readlink "$process/root" 2>/dev/null)" = "$fresh" ]; then
            kill -KILL "${process#/proc/}" 2>/dev/null || true
        fi
    done
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        [ ${#proot[@]} -eq 0 ] || break
        umount "${mounted[i]}" 2>/dev/null || umount --lazy "${mounted[i]}" || true
    done
    # Deleting through a mount that is still there would delete the host's files.
    if findmnt --list --noheadings --output TARGET | grep -q "^$fresh/"; then
        echo "Left $fresh in place: something is still mounted inside it." >&2
    else
        rm -rf --one-file-system "$fresh"
    fi
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT
# A stop from outside (a CI time limit, Ctrl-C) cleans up too.
trap 'exit 130' INT
trap 'exit 143' TERM HUP
bind() {  # bind SOURCE TARGET-INSIDE-THE-ROOT
    mkdir -p "$fresh$2"
    if [ ${#proot[@]} -gt 0 ]; then
        proot+=(-b "$1:$2")
    else
        mount --bind "$1" "$fresh$2"
        mounted+=("$fresh$2")
    fi
}
# enter COMMAND...: runs the command inside the root.
enter() {
    if [ ${#proot[@]} -gt 0 ]; then
        "${proot[@]}" -r "$fresh" "$@"
    else
        chroot "$fresh" "$@"
    fi
}

# The base root: from the cache while it is younger than a week, else new.
base="$cache/$suite-apt-base.tar"
if [ -z "$(find "$base" -mtime -7 2>/dev/null)" ]; then
    made="$work/base.tar"
    mmdebstrap --quiet --variant=apt --include=git,ca-certificates,sudo "$suite" "$made"
    if mkdir -p "$cache" 2>/dev/null && cp "$made" "$base.new" 2>/dev/null; then
        mv "$base.new" "$base"
    else
        base="$made"
    fi
    echo "Made a fresh $suite root in $((SECONDS - start)) s."
fi
tar -C "$fresh" --exclude='./dev/*' -xf "$base"
rm -f "$work/base.tar"
# The host's name server, and its name, which sudo looks up.
cp -L /etc/resolv.conf "$fresh/etc/resolv.conf"
cp -L /etc/hosts "$fresh/etc/hosts"
# Through proot, a process that has changed its user cannot start another
# program (proot may no longer write into it without the capability to trace
# any process, which a container lacks): apt keeps root for its downloads
# rather than hand them to _apt, and man-db's index, which it builds as the
# user man, is not built after each install.
if [ ${#proot[@]} -gt 0 ]; then
    echo 'APT::Sandbox::User "root";' >"$fresh/etc/apt/apt.conf.d/90proot"
fi
# Daemons that packages bring along are not started inside the root.
printf '#!/bin/sh\nexit 101\n' >"$fresh/usr/sbin/policy-rc.d"
chmod 755 "$fresh/usr/sbin/policy-rc.d"

if [ ${#proot[@]} -gt 0 ]; then
    bind /proc /proc
    bind /dev /dev
else
    mount -t proc proc "$fresh/proc"
    mounted+=("$fresh/proc")
    bind /dev /dev
    bind /dev/pts /dev/pts
    mount -t tmpfs tmpfs "$fresh/dev/shm"
    mounted+=("$fresh/dev/shm")
fi
# The host's /tmp, with the host's X server's socket in /tmp/.X11-unix; the
# virtual screens of the tests inside see the host's ones and pick other
# display numbers.
bind /tmp /tmp
if [ ${#proot[@]} -gt 0 ]; then
    echo 'man-db man-db/auto-update boolean false' | enter debconf-set-selections
fi

if [ -n "$user" ]; then
    # A machine with a user account has Debian's user tools (passwd, of
    # priority required); the minimal root has none.
    enter apt-get update -q >/dev/null
    enter env DEBIAN_FRONTEND=noninteractive apt-get install -y -q passwd >/dev/null
    enter useradd --create-home --shell /bin/bash "$user"
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"$fresh/etc/sudoers.d/$user"
    home="/home/$user"
    as_user=(runuser -u "$user" --)
else
    home=/root
    as_user=()
fi
# The downloaded packages stay in the cache folder for the next run.
if mkdir -p "$cache/$suite-apt-archives/partial" 2>/dev/null; then
    bind "$cache/$suite-apt-archives" /var/cache/apt/archives
fi
ccache_dir="$(ccache -k cache_dir)"
mkdir -p "$ccache_dir"
if [ -z "$user" ]; then
    bind "$ccache_dir" "$home/.cache/ccache"
fi
git -c safe.directory="*" clone --quiet "$root" "$fresh$home/src"
git -C "$fresh$home/src" checkout --quiet --detach "$(git -c safe.directory="*" -C "$root" rev-parse HEAD)"
[ -z "$user" ] || enter chown -R "$user:" "$home/src"

# inside COMMAND: runs the command in the clone inside the root, with the
# environment of a fresh login, DISPLAY alone taken over.
if [ ${#proot[@]} -gt 0 ]; then
    entering="$(printf '%q ' "${proot[@]}" -r "$fresh")"
else
    entering="chroot $(printf '%q' "$fresh")"
fi
cat >"$work/inside" <<EOF
#!/bin/sh
exec $entering ${as_user[*]} /usr/bin/env -i HOME="$home" LANG=C.UTF-8 \\
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \\
    \${DISPLAY:+DISPLAY="\$DISPLAY"} \${TP_MAIN_SUITE_ONLY:+TP_MAIN_SUITE_ONLY=1} \\
    bash -c "cd ~/src && \$1"
EOF
chmod 755 "$work/inside"
printf '#!/bin/bash\nset -o pipefail\n"%s" "bash scripts/run.sh tarvolo" 2>&1 | tee "%s"\n' \
    "$work/inside" "$work/run-tarvolo.log" >"$work/run-tarvolo"
chmod 755 "$work/run-tarvolo"

# hold_package_locks: as another package manager on a desktop's first start
# does, holds the package lists' lock for 5 s and dpkg's for 10 s from now,
# from outside the root (the locks are on the files, wherever they are
# opened from); returns once they are held.
hold_package_locks() {
    local held="$work/locks-held"
    /usr/bin/python3 - "$fresh" >"$held" <<'HOLD' &
import fcntl, os, sys, time
root = sys.argv[1]
def hold(path):
    descriptor = os.open(root + path, os.O_RDWR | os.O_CREAT, 0o640)
    fcntl.lockf(descriptor, fcntl.LOCK_EX | fcntl.LOCK_NB)
    return descriptor
lists = hold("/var/lib/apt/lists/lock")
dpkg = [hold("/var/lib/dpkg/lock-frontend"), hold("/var/lib/dpkg/lock")]
print("held", flush=True)
time.sleep(5)
os.close(lists)
time.sleep(5)
HOLD
    local i
    for i in $(seq 100); do
        [ -s "$held" ] && return 0
        sleep 0.1
    done
    echo "FAILED: could not hold the package locks of the fresh root" >&2
    return 1
}

# installed: the number of installed packages and their size in KiB.
installed() {
    enter dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' |
        awk '$1 == "ii" {n++; kib += $2} END {print n, kib}'
}
# grown BEFORE AFTER: how many packages and MB came in between.
grown() {
    awk -v before="$1" -v after="$2" 'BEGIN {
        split(before, b, " "); split(after, a, " ");
        printf "%d packages, %.0f MB\n", a[1] - b[1], (a[2] - b[2]) * 1024 / 1e6 }'
}

echo "== fresh $suite root${user:+, as $user with sudo}: bash scripts/run.sh tarvolo"
at_start="$(installed)"
phase=$SECONDS
# The command starts while another apt holds the package locks: it says that
# it waits, and goes on when they are free.
hold_package_locks
/usr/bin/python3 "$root/tests/packaging/desktop_session.py" smoke --wait 3600 "$work/run-tarvolo" Form2
grep -q '^Another program holds the package lock' "$work/run-tarvolo.log" || {
    echo "FAILED: bash scripts/run.sh tarvolo did not say that it waits for the package lock held beside it" >&2
    exit 1
}
after_run="$(installed)"
echo "bash scripts/run.sh tarvolo waited for the package lock, installed $(grown "$at_start" "$after_run")" \
     "and showed the window in $((SECONDS - phase)) s"

if [ -n "${TP_FRESH_COMMAND:-}" ]; then
    echo "== fresh $suite root${user:+, as $user with sudo}: $TP_FRESH_COMMAND"
    phase=$SECONDS
    env -u TP_MAIN_SUITE_ONLY "$work/inside" "$TP_FRESH_COMMAND"
    echo "$TP_FRESH_COMMAND installed $(grown "$after_run" "$(installed)") more and passed in $((SECONDS - phase)) s"
else
    echo "== fresh $suite root${user:+, as $user with sudo}: bash scripts/test.sh (main suite only)"
    phase=$SECONDS
    TP_MAIN_SUITE_ONLY=1 "$work/inside" "bash scripts/test.sh"
    echo "bash scripts/test.sh installed $(grown "$after_run" "$(installed)") more and passed in $((SECONDS - phase)) s"

    # The package stage from the same clone, which lies in a home folder that no
    # other user may enter when the commands run as root.
    echo "== fresh $suite root${user:+, as $user with sudo}: the package stage"
    phase=$SECONDS
    "$work/inside" "bash scripts/extra-tests/50-package.sh"
    echo "the package stage passed in $((SECONDS - phase)) s"
fi
echo "fresh $suite stage: $((SECONDS - start)) s in all"
