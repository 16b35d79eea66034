# Sourced by the scripts that run the Windows build's programs under Wine
# (scripts/wine-run.sh, the Windows stage, run.sh); not a command of its own.
# Debian's wine64 package puts its programs below /usr/lib/wine alone.
TP_WINE=/usr/lib/wine/wine64
TP_WINESERVER=/usr/lib/wine/wineserver64
# The locale of every program that the tests and the pictures start. Wine
# keeps the user's locale in the prefix's registry and rewrites it for every
# program started under another, so programs side by side in one prefix
# would see each other's decimal separator. A German one, which Wine knows
# without the system's locale being installed.
TP_WINE_LOCALE=de_DE.UTF-8

# tp_wine_env PREFIX: the environment every Wine command here runs in.
tp_wine_env() {
    export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}"
    # A new prefix would offer to download Wine's .NET and HTML engines, in
    # a dialog that waits for an answer nobody gives; neither is needed.
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

# tp_wine_prefix PREFIX: sets the environment up for PREFIX and makes the
# prefix where it is not made completely yet (with the screen's DPI of
# TP_WINE_DPI where that is set). Tests started side by side
# may all ask at once: a lock beside the prefix lets one make it.
tp_wine_prefix() {
    tp_wine_env "$1"
    [ -f "$WINEPREFIX/.made" ] && return 0
    mkdir -p "$(dirname "$WINEPREFIX")"
    local lock
    exec {lock}>"$WINEPREFIX.lock"
    flock "$lock"
    [ -f "$WINEPREFIX/.made" ] || tp_wine_make_prefix
    exec {lock}>&-
}

tp_wine_make_prefix() {
    local try
    # A program started on a brand-new prefix once hung for more than ten
    # minutes: the prefix is made on its own first, in bounded time, and
    # made again from nothing when that fails.
    for try in 1 2; do
        rm -rf "$WINEPREFIX"
        if timeout 300 "$TP_WINE" wineboot -i </dev/null >/dev/null 2>&1 &&
                timeout 60 "$TP_WINESERVER" -w; then
            break
        fi
        "$TP_WINESERVER" -k 2>/dev/null || true
        if [ "$try" -eq 2 ]; then
            echo "Wine could not make its prefix in $WINEPREFIX" >&2
            return 1
        fi
    done
    # Debian's Wine does not find its own fonts where they are installed.
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # The controls in the classic look rather than Wine's flat theme.
    "$TP_WINE" reg add 'HKEY_CURRENT_USER\Software\Wine\ThemeManager' /v ThemeActive /d 0 /f \
        </dev/null >/dev/null 2>&1
    # A screen of another DPI than 96 (TP_WINE_DPI, for the tests at 144 and
    # 192 dpi), read by every program started after this.
    if [ -n "${TP_WINE_DPI:-}" ]; then
        "$TP_WINE" reg add 'HKEY_CURRENT_USER\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$TP_WINE_DPI" /f </dev/null >/dev/null 2>&1
    fi
    timeout 60 "$TP_WINESERVER" -w
    touch "$WINEPREFIX/.made"
}

# tp_wine_server_start [SECONDS]: starts Wine's server for the prefix, apart
# from every pipe: a server that a program started would inherit the
# program's output and hold it open after the program ended, and ctest would
# wait for the test's time-out. It stays until tp_wine_server_stop, or
# SECONDS after its last program ended. Where it runs already, nothing
# happens.
tp_wine_server_start() {
    "$TP_WINESERVER" "-p${1:-}" </dev/null >/dev/null 2>&1 || true
}

tp_wine_server_stop() {
    "$TP_WINESERVER" -k </dev/null >/dev/null 2>&1 || true
}

# tp_xvfb_start [WIDTHxHEIGHT]: a virtual screen of its own (of that size;
# desktop_session.py's own else), on a display chosen under the lock that
# every X server of the tests honours (desktop_session.py screen); sets
# DISPLAY, and TP_XVFB_PID for tp_xvfb_stop.
tp_xvfb_start() {
    local announced i
    announced="$(mktemp)"
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../tests/packaging/desktop_session.py" screen \
        ${1:+--size "$1"} \
        sh -c 'echo "$DISPLAY" >"$1"; exec sleep infinity' sh "$announced" </dev/null >/dev/null 2>&1 &
    TP_XVFB_PID=$!
    for i in $(seq 200); do
        [ -s "$announced" ] && break
        kill -0 "$TP_XVFB_PID" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$announced" ] || { echo "Xvfb did not start" >&2; rm -f "$announced"; return 1; }
    DISPLAY="$(head -n 1 "$announced")"
    export DISPLAY
    rm -f "$announced"
}

tp_xvfb_stop() {
    [ -z "${TP_XVFB_PID:-}" ] || kill "$TP_XVFB_PID" 2>/dev/null || true
    TP_XVFB_PID=
}
