# Sourced by the scripts in scripts/ and scripts/extra-tests/ after they set
# $root to the clone's top folder; not a command of its own.

# Paths below the clone are hashed relative to it, so that another clone of
# the same code (CI's, a worktree, a release clone) reuses what ccache already
# holds. With debugging information ccache also hashes the build folder, and
# so would miss what another clone compiled; the information names that
# clone's folder then, which nothing reads. A script run from another clone's
# script (the release's, the fresh root's) hashes relative to its own clone.
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# tp_configure DIR [FIRST-OPTION...] -- [OPTION...]
# Configures DIR with Ninja where nothing is configured yet, with the first
# options (build type, toolchain) and the others. A configured DIR is
# configured again, with the others alone, only where one of them differs
# from what its cache holds.
tp_configure() {
    local build="$1" first=() options=() option name value
    shift
    while [ $# -gt 0 ] && [ "$1" != -- ]; do first+=("$1"); shift; done
    [ $# -eq 0 ] || shift
    options=("$@")
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$root" -B "$build" -G Ninja "${first[@]}" "${options[@]}"
        return
    fi
    for option in "${options[@]}"; do
        name="${option#-D}"
        value="${name#*=}"
        name="${name%%=*}"
        name="${name%%:*}"
        if ! grep -qxF -e "$name:BOOL=$value" -e "$name:STRING=$value" -e "$name:PATH=$value" \
                -e "$name:FILEPATH=$value" -e "$name:UNINITIALIZED=$value" "$build/CMakeCache.txt"; then
            cmake -B "$build" "${options[@]}"
            return
        fi
    done
}

# tp_generator HOST-DIR: the window class generator, which the builds for
# another processor (arm64, WebAssembly) run at build time, built for this
# machine: the main build's (build/, or BUILD_DIR) where it is configured,
# else one with nothing but the generator in HOST-DIR. Sets TP_GENERATOR.
tp_generator() {
    local host="${BUILD_DIR:-$root/build}"
    if [ ! -f "$host/build.ninja" ]; then
        host="$1"
        [ -f "$host/build.ninja" ] || cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DTP_QT=OFF -DTP_BUILD_TESTS=OFF -DTP_BUILD_BENCHMARKS=OFF >/dev/null
    fi
    cmake --build "$host" --target windowclass
    TP_GENERATOR="$host/toolkit/windowclass"
}

# tp_googletest TOOLCHAIN DIR [OPTION...]: GoogleTest built from the sources
# Debian ships in /usr/src/googletest with the toolchain file, for a cross
# build, and installed into DIR/install, where nothing is installed yet.
# Sets TP_GTEST_DIR to the folder of its GTestConfig.cmake.
tp_googletest() {
    local toolchain="$1" folder="$2" config
    shift 2
    if ! config="$(find "$folder/install" -name GTestConfig.cmake 2>/dev/null | grep .)"; then
        cmake -S /usr/src/googletest -B "$folder/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$folder/install" -DBUILD_GMOCK=OFF \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
        cmake --build "$folder/build" --parallel "$(nproc)"
        cmake --install "$folder/build" >/dev/null
        config="$(find "$folder/install" -name GTestConfig.cmake)"
    fi
    TP_GTEST_DIR="$(dirname "$config")"
}

# tp_package_names LIST...: the package names of the lists, one a line,
# sorted and each once; a list names packages separated by blanks and lines,
# with comments from "#" to the end of a line.
tp_package_names() {
    cat "$@" | sed 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u
}

# tp_as_root: sets TP_AS_ROOT to the prefix that runs a command as root:
# nothing for root, sudo for a user who may use it without a password being
# asked here, else fails.
tp_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        TP_AS_ROOT=()
    elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        TP_AS_ROOT=(sudo -n)
    else
        return 1
    fi
}

# A stage of scripts/extra-tests/ that cannot do its job on this machine
# says why and what it would have run, and ends with this status, which
# scripts/test.sh counts as skipped rather than failed.
TP_SKIPPED=77
tp_skip() {  # tp_skip REASON
    echo "Skipped: $1"
    exit "$TP_SKIPPED"
}
