"""How a program's window behaves under a window manager, handled as a desktop
user handles any window: started with Qt's own command-line options (which must
change nothing), maximised and restored again and again, moved, minimised and
brought back. The window must keep its described outer size and place at start
and then follow the window manager, never snapping back to its first size.

    window_conduct.py PROGRAM CAPTION WIDTHxHEIGHT+X+Y

Runs on a virtual screen of its own with openbox as the window manager and a
session bus of its own.
"""

import subprocess
import sys
import time

from Xlib import X, Xatom, error as xerror, protocol

from desktop_session import PrivateSessionBus, VirtualScreen, close_and_expect_exit, wait_for

# Options that Qt would read from a command line, each visible on the screen.
QT_OPTIONS = ["-title", "Hallo", "-geometry", "200x100+10+10", "-name", "hallo",
              "-reverse", "-style", "windows"]
HOLD = 1.5  # seconds a state must last: long enough for moves and activations to come in


class Desk:
    """The virtual screen seen through a window manager's protocols."""

    def __init__(self, screen):
        self.screen = screen
        self.x = screen.x
        self.root = self.x.screen().root

    def frame(self, window):
        """The window manager's frame around the window (the window itself when unframed)."""
        outer = window
        while outer.query_tree().parent != self.root:
            outer = outer.query_tree().parent
        return outer

    def outer(self, window):
        g = self.frame(window).get_geometry()
        return (g.width, g.height, g.x, g.y)

    def _ask(self, window, kind, data):
        """A request to the window manager, sent to the root window as the protocol says."""
        message = protocol.event.ClientMessage(window=window, client_type=self.x.intern_atom(kind),
                                               data=(32, (data + [0] * 5)[:5]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()

    def maximise(self, window, on):
        self._ask(window, "_NET_WM_STATE", [1 if on else 0, self.x.intern_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                                            self.x.intern_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 1])

    def move(self, window, left, top):
        # Gravity from the window, x and y given, asked for by a pager (2) as a user's drag is.
        self._ask(window, "_NET_MOVERESIZE_WINDOW", [(1 << 8) | (1 << 9) | (2 << 12), left, top])

    def minimise(self, window):
        self._ask(window, "WM_CHANGE_STATE", [3])  # IconicState

    def activate(self, window):
        self._ask(window, "_NET_ACTIVE_WINDOW", [2, X.CurrentTime])

    def viewable(self, window):
        return window.get_attributes().map_state == X.IsViewable

    def wm_class(self, window):
        return window.get_wm_class()


def expect_outer(desk, window, wanted, what):
    """Waits for the outer geometry (w, h, x, y; None where any value will do), then holds it."""
    def matches():
        got = desk.outer(window)
        return all(w is None or w == g for w, g in zip(wanted, got))
    try:
        wait_for(what, matches, timeout=10)
    except TimeoutError:
        raise AssertionError(f"{what}: outer geometry {desk.outer(window)}, expected {wanted}")
    time.sleep(HOLD)
    if not matches():
        raise AssertionError(f"{what}: the window went back to {desk.outer(window)}, expected {wanted}")


def start(screen, argv, caption):
    """Starts the program and finds its window, also inside the window manager's frame."""
    program = screen.start(argv)
    caption_atom = screen.x.intern_atom("_NET_WM_NAME")

    def clients(window):
        # A window that goes while we look (the frame of the program's last
        # run, say) is passed by.
        try:
            children = window.query_tree().children
        except xerror.BadWindow:
            return
        for child in children:
            try:
                prop = child.get_full_property(caption_atom, X.AnyPropertyType)
            except xerror.BadWindow:
                continue
            if prop is not None:
                yield child, prop.value.decode("utf-8", "replace")
            yield from clients(child)

    def probe():
        if program.poll() is not None:
            raise RuntimeError(f"{argv[0]} ended with exit code {program.returncode} before showing {caption!r}")
        for window, title in clients(screen.x.screen().root):
            try:
                if title == caption and window.get_attributes().map_state == X.IsViewable:
                    return window
            except xerror.BadWindow:
                continue
        return None
    return program, wait_for(f"the window {caption!r}", probe)


def check(program_path, caption, geometry):
    size, place = geometry.split("+", 1)
    width, height = (int(v) for v in size.split("x"))
    left, top = (int(v) for v in place.split("+"))
    described = (width, height, left, top)

    with VirtualScreen() as screen, PrivateSessionBus():
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            desk = Desk(screen)
            screen_size = (desk.root.get_geometry().width, desk.root.get_geometry().height)
            wait_for("the window manager", lambda: desk.root.get_full_property(
                desk.x.intern_atom("_NET_SUPPORTING_WM_CHECK"), Xatom.WINDOW) is not None)

            # Qt's own options on the command line change nothing.
            plain, window = start(screen, [program_path], caption)
            expect_outer(desk, window, described, "at start")
            plain_class = desk.wm_class(window)
            if close_and_expect_exit(screen, window, plain, program_path) != 0:
                return 1
            optioned, window = start(screen, [program_path] + QT_OPTIONS, caption)
            expect_outer(desk, window, described, "started with " + " ".join(QT_OPTIONS))
            if desk.wm_class(window) != plain_class:
                raise AssertionError(f"the window class is {desk.wm_class(window)}, expected {plain_class}")
            print(f"{caption}: started with Qt's options, caption, place, size and class unchanged")

            for round_ in range(1, 6):
                desk.maximise(window, True)
                expect_outer(desk, window, screen_size + (0, 0), f"maximised, round {round_}")
                desk.maximise(window, False)
                expect_outer(desk, window, described, f"restored, round {round_}")
            print(f"{caption}: maximised and restored five times")

            # Where the window manager puts the frame for a client place depends on
            # its gravity rules; what counts is that the window goes there and stays.
            desk.move(window, 40, 30)
            wait_for("the window moved", lambda: desk.outer(window)[2:] != (left, top), timeout=10)
            moved = (width, height) + desk.outer(window)[2:]
            expect_outer(desk, window, moved, "moved")
            desk.minimise(window)
            wait_for("the window minimised", lambda: not desk.viewable(window), timeout=10)
            desk.activate(window)
            wait_for("the window back", lambda: desk.viewable(window), timeout=10)
            expect_outer(desk, window, moved, "minimised and brought back")
            print(f"{caption}: moved, minimised and brought back at its size")
            return close_and_expect_exit(screen, window, optioned, program_path)
        finally:
            manager.terminate()
            manager.wait()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: window_conduct.py PROGRAM CAPTION WIDTHxHEIGHT+X+Y")
    sys.exit(check(*sys.argv[1:]))
