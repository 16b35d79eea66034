"""A private desktop for checking the programs as a user meets them.

A VirtualScreen starts its own X server (Xvfb picks a free display number
itself, under a lock that every server the tests start takes, so several
checks can run side by side), starts programs on it, finds
their windows by caption, types into them with real key events and closes them
the way a window manager does, by asking the window to close itself.

Run as a script it is the smoke check of an installed program:

    desktop_session.py smoke /usr/bin/pemrick Form1

starts the program, waits for its window, closes it and fails unless the
program ends by itself with exit code 0. The program gets a session bus of its
own, as on a desktop, so the check needs none on the machine. A command that
builds the program before it starts it waits longer, and the window may then
come from a process of its own:

    desktop_session.py smoke --wait 3600 run-in-fresh-root.sh Form2

It also takes pictures for the documentation, at any scale Qt is told to use:

    desktop_session.py screenshot build/tarvolo/tarvolo Form2 docs/tarvolo-scale2.png 2 Tab Tab Tab space

(the keys, X key names, are pressed before the picture is taken).

And it runs any command on a virtual screen of its own, with a session bus of
its own when asked, and ends with the command's exit code:

    desktop_session.py screen [--size WIDTHxHEIGHT] [--bus] COMMAND [ARG...]
"""

import ctypes
import fcntl
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib
from contextlib import ExitStack, contextmanager

from Xlib import X, XK, display as xdisplay, error as xerror, protocol
from Xlib.ext import xtest

STARTUP_TIMEOUT = 20.0
# A program's first window: in a fresh root entered through proot, beside the
# whole suite, a program once took more than 20 s to show it.
WINDOW_TIMEOUT = 90.0
PR_SET_PDEATHSIG = 1
# Every X server and compositor that the tests start takes its display while
# holding this lock, from its choice until it listens there. Xvfb with
# -displayfd picks a number whose sockets it can bind and writes no lock file
# /tmp/.X<n>-lock; weston picks the lowest number without a lock file and
# binds afterwards. Side by side, weston would take the display of an Xvfb
# that started a moment earlier (or one whose abstract socket a server
# outside this /tmp holds, as in a container on the host's network), and the
# X clients would reach that other server. In /tmp: every clone, worktree and
# fresh root on the machine shares it.
DISPLAY_CHOICE_LOCK = "/tmp/.tarvolo-pemrick-display-choice.lock"


def _end_with_parent():
    """Runs in a helper server's child process: it ends when the check that started it ends,
    even when the check itself dies without cleaning up."""
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)
EXIT_TIMEOUT = 10.0


def _start_announcing(command, stderr):
    """Starts a helper server that writes where to reach it as one line to a file
    descriptor it is given; returns the process and that line ("" if none came).
    command(fd) gives the server's arguments for that descriptor."""
    read_end, write_end = os.pipe()
    process = subprocess.Popen(command(write_end), pass_fds=[write_end], stdout=subprocess.DEVNULL,
                               stderr=stderr, preexec_fn=_end_with_parent)
    os.close(write_end)
    with os.fdopen(read_end) as announced:
        return process, announced.readline().strip()


@contextmanager
def display_choice():
    """Holds the lock under which a server the tests start chooses its display."""
    try:
        # Opened for reading, which flock needs alone: the file may be another
        # user's, and the kernel refuses to open that with O_CREAT in /tmp.
        descriptor = os.open(DISPLAY_CHOICE_LOCK, os.O_RDONLY)
    except FileNotFoundError:
        descriptor = os.open(DISPLAY_CHOICE_LOCK, os.O_RDONLY | os.O_CREAT, 0o666)
    try:
        fcntl.flock(descriptor, fcntl.LOCK_EX)
        yield
    finally:
        os.close(descriptor)


def wait_for(what, probe, timeout=STARTUP_TIMEOUT, interval=0.05):
    """Polls probe() until it returns something true and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            raise TimeoutError(f"gave up waiting for {what} after {timeout:.0f} s")
        time.sleep(interval)


class PrivateSessionBus:
    """A D-Bus session bus of our own, so nothing reaches the user's desktop session.

    Start it inside a VirtualScreen: the services it starts on demand, the
    accessibility bus among them, take DISPLAY and XDG_RUNTIME_DIR from it.
    """

    def __enter__(self):
        self.daemon, address = _start_announcing(
            lambda fd: ["dbus-daemon", "--session", "--nofork", f"--print-address={fd}"],
            subprocess.DEVNULL)
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        return self

    def __exit__(self, *exc):
        # The accessibility bus launcher that the bus started ends when the bus goes.
        self.daemon.terminate()
        self.daemon.wait()
        return False


class VirtualScreen:
    """An Xvfb server of our own; DISPLAY points at it while it runs."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.server = None
        self.x = None
        self.programs = []

    def __enter__(self):
        width, height = self.size
        # Xvfb reports every display number it finds taken on its way to a free
        # one; that is kept out of sight unless it finds none.
        self.server_log = tempfile.TemporaryFile()
        with display_choice():
            self.server, number = _start_announcing(
                lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0", f"{width}x{height}x24",
                            "-nolisten", "tcp", "-noreset"],
                self.server_log)
        if not number:
            self.server_log.seek(0)
            raise RuntimeError("Xvfb did not start:\n" + self.server_log.read().decode(errors="replace"))
        self.name = f":{number}"
        os.environ["DISPLAY"] = self.name
        self.x = xdisplay.Display(self.name)
        # A runtime directory of this session's own: the accessibility bus
        # puts its socket there, so sessions side by side never share one.
        self.runtime_dir = tempfile.mkdtemp(prefix="desktop-session-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime_dir
        return self

    def __exit__(self, *exc):
        self.stop_programs()
        if self.x is not None:
            self.x.close()
        self.server.terminate()
        self.server.wait()
        self.server_log.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
        return False

    def stop_programs(self):
        """Kills whatever this screen started and is still running."""
        for program in self.programs:
            if program.poll() is None:
                program.kill()
                program.wait()

    def start(self, argv, **env):
        """Starts a program on this screen with the xcb platform, whatever the caller's setting."""
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb")
        environment.update(env)
        program = subprocess.Popen(argv, env=environment, preexec_fn=_end_with_parent)
        self.programs.append(program)
        return program

    # Windows

    def _caption(self, window):
        for name in ("_NET_WM_NAME", "WM_NAME"):
            prop = window.get_full_property(self.x.intern_atom(name), X.AnyPropertyType)
            if prop is not None:
                value = prop.value
                return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
        return None

    def _pid(self, window):
        prop = window.get_full_property(self.x.intern_atom("_NET_WM_PID"), X.AnyPropertyType)
        return prop.value[0] if prop is not None and len(prop.value) else None

    def visible_windows(self):
        """The mapped top-level windows as (window, caption, pid)."""
        found = []
        for window in self.x.screen().root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                found.append((window, self._caption(window), self._pid(window)))
            except xerror.BadWindow:
                continue  # closed while we looked
        return found

    def find_window(self, caption, program, timeout=WINDOW_TIMEOUT, own_pid=True):
        """Waits until the program shows a window with this caption and returns it.
        Without own_pid the window may belong to a process the program started."""
        def probe():
            if program.poll() is not None:
                raise RuntimeError(f"the program ended with exit code {program.returncode} "
                                   f"before showing its window {caption!r}")
            for window, title, pid in self.visible_windows():
                if title == caption and (not own_pid or pid in (None, program.pid)):
                    return window
            return None
        return wait_for(f"the window {caption!r}", probe, timeout)

    def close_window(self, window):
        """Asks the window to close, as a window manager's close button does."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.x.sync()

    def focus_window(self, window):
        """Gives the window the keyboard focus; with no window manager we do it ourselves."""
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()

    def save_picture(self, window, path):
        """Writes what the window shows into a PNG file."""
        geometry = window.get_geometry()
        width, height = geometry.width, geometry.height
        image = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        if image.depth not in (24, 32):
            raise RuntimeError(f"cannot read a picture of depth {image.depth}")
        pixels = image.data  # 32 bits a pixel: blue, green, red, unused
        rows = bytearray()
        for y in range(height):
            row = pixels[y * width * 4:(y + 1) * width * 4]
            rgb = bytearray(width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            rows += b"\0" + rgb
        write_png(path, width, height, bytes(rows))

    # Keyboard, through the XTEST extension: the server sees real key presses.

    def _keycode(self, keysym_name):
        keysym = XK.string_to_keysym(keysym_name)
        keycode = self.x.keysym_to_keycode(keysym)
        if not keycode:
            raise ValueError(f"no key for {keysym_name!r} on this keyboard")
        return keycode

    def key(self, keysym_name, shift=False):
        """Presses and releases one key, optionally with Shift held."""
        shift_code = self._keycode("Shift_L")
        if shift:
            xtest.fake_input(self.x, X.KeyPress, shift_code)
        code = self._keycode(keysym_name)
        xtest.fake_input(self.x, X.KeyPress, code)
        xtest.fake_input(self.x, X.KeyRelease, code)
        if shift:
            xtest.fake_input(self.x, X.KeyRelease, shift_code)
        self.x.sync()

    def type_text(self, text):
        """Types digits, letters, blanks and minus signs key by key."""
        names = {" ": "space", "-": "minus"}
        for char in text:
            self.key(names.get(char, char), shift=char.isupper())


def write_png(path, width, height, filtered_rows):
    """A minimal PNG writer: 8-bit RGB, rows already prefixed by their filter byte."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(filtered_rows, 9)))
        out.write(chunk(b"IEND", b""))


def screenshot(argv, caption, path, scale, keys=()):
    """Starts the program at the given scale, presses the keys (X key names) and saves a
    picture of its window once it is drawn."""
    with VirtualScreen(2560, 1600) as screen, PrivateSessionBus():  # room for the window at its place, scaled
        program = screen.start(argv, QT_SCALE_FACTOR=str(scale))
        window = screen.find_window(caption, program)
        screen.focus_window(window)  # drawn as the active window, the caret in its first field
        time.sleep(0.5)
        for key in keys:
            screen.key(key)
        time.sleep(1.0)  # let the last paint finish
        screen.save_picture(window, path)
        screen.close_window(window)
        program.wait(timeout=EXIT_TIMEOUT)
    print(f"{path}: {caption} at scale {scale}")
    return 0


def smoke(argv, caption, wait=None):
    """Starts the program, finds its window, closes it; returns the exit code to report.
    With wait (seconds) the window may take that long and come from a child process."""
    with VirtualScreen() as screen, PrivateSessionBus():
        started = time.monotonic()
        program = screen.start(argv)
        if wait is None:
            window = screen.find_window(caption, program)
        else:
            window = screen.find_window(caption, program, timeout=wait, own_pid=False)
        print(f"{argv[0]}: window {caption!r} is shown after {time.monotonic() - started:.0f} s")
        return close_and_expect_exit(screen, window, program, argv[0])


def close_and_expect_exit(screen, window, program, name):
    """Closes the window; 0 when the program then ends by itself with exit code 0, else 1."""
    screen.close_window(window)
    try:
        code = program.wait(timeout=EXIT_TIMEOUT)
    except subprocess.TimeoutExpired:
        print(f"{name}: still running {EXIT_TIMEOUT:.0f} s after its window was closed")
        return 1
    print(f"{name}: ended with exit code {code} after its window was closed")
    return 0 if code == 0 else 1


def on_own_screen(argv, size, bus):
    """Runs the command on a virtual screen of its own (and a session bus of its own
    with bus), as xvfb-run does but on a display that is certainly its own;
    returns its exit code. A stop from outside ends the screen too."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    with VirtualScreen(*size) as screen, (PrivateSessionBus() if bus else ExitStack()):
        command = subprocess.Popen(argv, preexec_fn=_end_with_parent)
        screen.programs.append(command)
        return command.wait()


def main(argv):
    if len(argv) == 3 and argv[0] == "smoke":
        return smoke([argv[1]], argv[2])
    if len(argv) == 5 and argv[:2] == ["smoke", "--wait"]:
        return smoke([argv[3]], argv[4], float(argv[2]))
    if len(argv) >= 5 and argv[0] == "screenshot":
        return screenshot([argv[1]], argv[2], argv[3], argv[4], argv[5:])
    if argv[:1] == ["screen"]:
        size, bus, rest = (1280, 1024), False, argv[1:]
        while rest[:1] == ["--bus"] or (rest[:1] == ["--size"] and len(rest) > 1):
            if rest[0] == "--bus":
                bus, rest = True, rest[1:]
            else:
                size, rest = tuple(int(v) for v in rest[1].split("x")), rest[2:]
        if rest:
            return on_own_screen(rest, size, bus)
    sys.exit("usage: desktop_session.py smoke [--wait SECONDS] PROGRAM WINDOW-CAPTION\n"
             "       desktop_session.py screenshot PROGRAM WINDOW-CAPTION OUT.png SCALE [KEY...]\n"
             "       desktop_session.py screen [--size WIDTHxHEIGHT] [--bus] COMMAND [ARG...]")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
