"""Whether a program's window comes out whole on a Linux desktop: every control
inside the window's client area, and the client area at least as large as the
one its description was laid out for.

    window_whole.py SETUP PROGRAM CAPTION WIDTHxHEIGHT QT-PLUGIN-DIR

SETUP is the desktop the window is shown on:
  x11            an X server with openbox as the window manager
  wayland        weston, the program a native Wayland client with Qt's default
                 title bar
  wayland-gnome  the same in a GNOME session, with Qt's GNOME-style title bar;
                 skipped (exit code 77) where Qt has no such title bar
  xwayland       weston, the program an X client of its XWayland server, framed
                 by weston's window manager

WIDTHxHEIGHT is the window's described outer size. weston runs nested on a
virtual screen of the test's own, with a session bus of its own. The controls
are located over the accessibility bus, in the window's own coordinates, as a
screen reader finds them; that works on Wayland too, where a client knows no
place on the screen. With TP_WINDOW_SHOTS set to a folder, a picture of the
whole screen goes there as PROGRAM-SETUP.png.
"""

import os
import re
import socket
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager

from Xlib import Xatom

from desktop_session import PrivateSessionBus, VirtualScreen, display_choice, wait_for

SKIPPED = 77
# The frame that the descriptions were laid out in (toolkit/clientsize.h).
CLASSIC_FRAME = (8, 27)
SETTLED = 1.0  # seconds the window's size must stay the same before it is measured
SETUPS = ("x11", "wayland", "wayland-gnome", "xwayland")


def x_display_free(number):
    """Whether no X server listens on the display: its abstract socket (shared by
    every process on the network, whatever its /tmp) can be bound, and nothing
    answers on the socket file."""
    path = f"/tmp/.X11-unix/X{number}"
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.bind("\0" + path)
        except OSError:
            return False
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as probe:
        try:
            probe.connect(path)
            return False
        except OSError:
            return True


class NestedWeston:
    """weston in a window on the virtual screen, with XWayland when asked."""

    def __init__(self, xwayland=False):
        self.xwayland = xwayland
        self.socket = "wayland-whole"
        self.x_display = None
        self.reserved = []  # lock files of displays this test keeps weston away from
        self.server = None

    @staticmethod
    def pixman_option():
        """weston 10 (Debian 12) takes --use-pixman, weston 14 (Debian 13) --renderer=pixman."""
        usage = subprocess.run(["weston", "--help"], capture_output=True, text=True).stdout
        return "--renderer=pixman" if "--renderer" in usage else "--use-pixman"

    def __enter__(self):
        try:
            if self.xwayland:
                # weston takes the lowest display without a lock file and
                # listens there a moment later; no other server of the tests
                # chooses one meanwhile.
                for attempt in range(1, 4):
                    with display_choice():
                        chosen = self._keep_to_a_free_display()
                        self._start()
                        self.x_display = wait_for("weston's XWayland display",
                                                  lambda: self._running() and self._logged_display())
                        self._release()
                    if not self._display_taken():
                        break
                    # A server that sees another /tmp (another container on
                    # the same network) bound the display between the check
                    # and weston: weston goes, and the next choice passes
                    # that display by.
                    taken = (f"weston listens on the X display {self.x_display}, whose socket it could "
                             f"not bind, where {chosen} was free")
                    log = self.log_text()
                    self._stop()
                    self.x_display = None
                    if attempt == 3:
                        raise RuntimeError(f"{taken}:\n{log}")
                    print(f"{taken}; choosing again", file=sys.stderr)
            else:
                self._start()
            socket_path = os.path.join(os.environ["XDG_RUNTIME_DIR"], self.socket)
            wait_for("weston's socket", lambda: self._running() and os.path.exists(socket_path))
            if self.xwayland:
                # weston starts XWayland when the first X client comes; that
                # client is this probe, not the program under test, so that a
                # slow start under load does not count against the program.
                wait_for("XWayland to answer", lambda: self._running() and self._x_answers())
            return self
        except BaseException:
            self._stop()
            self._release()
            raise

    def _keep_to_a_free_display(self):
        """The display weston will take, with a lock file put on each lower one
        that has none but is not free: its sockets are bound by a server that
        writes no lock file (Xvfb -displayfd) or that sees another /tmp."""
        for number in range(1000):
            lock = f"/tmp/.X{number}-lock"
            if os.path.exists(lock) and not self._stale(lock):
                continue
            if x_display_free(number):
                return f":{number}"
            self._reserve(lock)
        raise RuntimeError("no free X display below :1000")

    @staticmethod
    def _stale(lock):
        """Whether the lock file names a process that has ended: weston takes
        such a display, and so it is removed."""
        try:
            with open(lock) as file:
                pid = int(file.read().strip())
            os.kill(pid, 0)
            return False
        except ProcessLookupError:
            try:
                os.unlink(lock)
            except FileNotFoundError:
                pass
            except OSError:
                return False  # another user's: weston cannot take it either
            return True
        except (OSError, ValueError):
            return False  # unreadable, or a process of another user: not free

    def _display_taken(self):
        """Whether weston logged that it could not bind a socket of the display it listens on."""
        return f"/tmp/.X11-unix/X{self.x_display.lstrip(':')}: " in self.log_text()

    def _reserve(self, lock):
        try:
            descriptor = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
        except FileExistsError:
            return  # a server that writes lock files came meanwhile
        with os.fdopen(descriptor, "w") as file:
            file.write(f"{os.getpid():10d}\n")
        self.reserved.append(lock)

    def _release(self):
        for lock in self.reserved:
            os.unlink(lock)
        self.reserved = []

    def _start(self):
        self.log = tempfile.NamedTemporaryFile(prefix="weston-", suffix=".log")
        command = ["weston", "--backend=x11-backend.so", self.pixman_option(), f"--socket={self.socket}",
                   "--width=1200", "--height=960", "--idle-time=0"]
        if self.xwayland:
            command.append("--xwayland")
        environment = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET")}
        self.server = subprocess.Popen(command, env=environment, stdout=self.log, stderr=subprocess.STDOUT)

    def _stop(self):
        if self.server is None:
            return
        self.server.terminate()
        try:
            self.server.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
        self.log.close()
        self.server = None

    def _x_answers(self):
        """Whether the X server takes a connection where X clients look for it
        (the abstract socket first, then the file): the setup request of the
        protocol, answered with success (python-xlib cannot open a second
        display in one process)."""
        path = "/tmp/.X11-unix/X" + self.x_display.lstrip(":")
        for address in ("\0" + path, path):
            try:
                with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
                    connection.settimeout(10)
                    connection.connect(address)
                    connection.sendall(struct.pack("<cxHHHHxx", b"l", 11, 0, 0, 0))
                    return connection.recv(8)[:1] == b"\x01"
            except (ConnectionRefusedError, FileNotFoundError):
                continue
            except OSError:
                return False
        return False

    def _running(self):
        if self.server.poll() is not None:
            raise RuntimeError(f"weston ended with exit code {self.server.returncode}:\n{self.log_text()}")
        return True

    def log_text(self):
        with open(self.log.name, errors="replace") as log:
            return log.read()

    def _logged_display(self):
        found = re.search(r"xserver listening on display (:\d+)", self.log_text())
        return found.group(1) if found else None

    def __exit__(self, *exc):
        if self.x_display is None:
            self._stop()
            return False
        # weston removes its lock file as it ends, and its XWayland may hold
        # the display's sockets a moment longer: until they are free no other
        # server chooses a display, as one would take this number for free.
        with display_choice():
            self._stop()
            number = int(self.x_display.lstrip(":"))
            try:
                wait_for("weston's X display to be free", lambda: x_display_free(number), timeout=10)
            except TimeoutError:
                pass  # a display that stays taken is one no test chooses
        return False


@contextmanager
def openbox(screen):
    """openbox as the window manager of the virtual screen, once it has taken over."""
    manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    root = screen.x.screen().root
    try:
        wait_for("the window manager", lambda: root.get_full_property(
            screen.x.intern_atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW) is not None)
        yield manager
    finally:
        manager.terminate()
        manager.wait()


def adwaita_missing(plugin_dir):
    """The reason the GNOME-style title bar cannot be had, or None where Qt has it."""
    plugin = os.path.join(plugin_dir, "wayland-decoration-client", "libadwaita.so")
    if os.path.exists(plugin):
        return None
    return f"Qt has no GNOME-style (adwaita) title bar here: no {plugin} (Qt 6.8 and later bring it)"


def program_environment(setup, weston):
    """The program's platform and desktop, everything else as the test's own."""
    drop = ("QT_QPA_PLATFORM", "QT_WAYLAND_DECORATION", "QT_WAYLAND_DISABLE_WINDOWDECORATION",
            "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY")
    environment = {k: v for k, v in os.environ.items() if k not in drop}
    # A screen reader's bridge on, as a running screen reader makes it.
    environment.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    if setup == "x11":
        environment["QT_QPA_PLATFORM"] = "xcb"
    elif setup == "xwayland":
        environment.update(QT_QPA_PLATFORM="xcb", DISPLAY=weston.x_display, WAYLAND_DISPLAY=weston.socket,
                           XDG_SESSION_TYPE="wayland")
    else:
        del environment["DISPLAY"]
        environment.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=weston.socket, XDG_SESSION_TYPE="wayland")
        if setup == "wayland-gnome":
            environment.update(XDG_CURRENT_DESKTOP="GNOME", QT_WAYLAND_DECORATION="adwaita")
    return environment


def settled_extents(app, caption):
    """The window's client size and its controls' places once its size has stopped changing:
    the window fits its size again when the desktop has framed it."""
    from screen_reader import control_extents
    last = [None, time.monotonic()]

    def probe():
        try:
            size, controls = control_extents(app, caption)
        except AssertionError:
            return None  # not on the bus yet
        now = time.monotonic()
        if size != last[0]:
            last[0], last[1] = size, now
            return None
        return (size, controls) if now - last[1] >= SETTLED else None
    return wait_for(f"the window {caption!r} to keep its size", probe, timeout=20)


def whole(size, controls, described_client):
    """The faults of a window: a client area smaller than described, controls cut off."""
    width, height = size
    faults = []
    if width < described_client[0] or height < described_client[1]:
        faults.append(f"the client area is {width}x{height}, less than the described "
                      f"{described_client[0]}x{described_client[1]}")
    for role, name, (x, y, w, h) in controls:
        if x < 0 or y < 0 or x + w > width or y + h > height:
            faults.append(f"{role} {name!r} at {w}x{h}+{x}+{y} reaches beyond the client area {width}x{height}")
    return faults


def check(setup, program_path, caption, size, plugin_dir):
    outer = tuple(int(v) for v in size.split("x"))
    described_client = (outer[0] - CLASSIC_FRAME[0], outer[1] - CLASSIC_FRAME[1])
    if setup == "wayland-gnome":
        missing = adwaita_missing(plugin_dir)
        if missing:
            print(f"Skipped: {missing}.")
            return SKIPPED
    name = os.path.basename(program_path)

    with ExitStack() as session:
        screen = session.enter_context(VirtualScreen())
        session.enter_context(PrivateSessionBus())
        weston = None
        if setup == "x11":
            session.enter_context(openbox(screen))
        else:
            weston = session.enter_context(NestedWeston(xwayland=setup == "xwayland"))
        from screen_reader import Application
        started = time.monotonic()
        program = subprocess.Popen([program_path], env=program_environment(setup, weston))
        screen.programs.append(program)
        try:
            app = Application(program)
            (width, height), controls = settled_extents(app, caption)
        except Exception:
            if weston is not None:
                print(f"weston's log:\n{weston.log_text()}")
            raise
        print(f"{name} on {setup}: client area {width}x{height} after {time.monotonic() - started:.1f} s, "
              f"described outer size {outer[0]}x{outer[1]}, {len(controls)} controls")
        shots = os.environ.get("TP_WINDOW_SHOTS")
        if shots:
            os.makedirs(shots, exist_ok=True)
            path = os.path.join(shots, f"{name}-{setup}.png")
            screen.save_picture(screen.x.screen().root, path)  # weston's window with it
            print(f"the screen: {path}")
        screen.stop_programs()
    faults = whole((width, height), controls, described_client)
    for fault in faults:
        print(f"FAILED: {fault}")
    if not faults:
        print(f"{name} on {setup}: whole, every control inside the client area")
    return 1 if faults else 0

if __name__ == "__main__":
    if len(sys.argv) != 6 or sys.argv[1] not in SETUPS:
        sys.exit(f"usage: window_whole.py {'|'.join(SETUPS)} PROGRAM CAPTION WIDTHxHEIGHT QT-PLUGIN-DIR")
    sys.exit(check(*sys.argv[1:]))
