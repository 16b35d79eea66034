"""What a screen reader learns about a running program over the accessibility bus.

A program's accessible objects are read over AT-SPI into plain snapshots:
role, name, text, states and the label that names it, the very things a screen
reader speaks. Import this module only once the session bus that the programs
use is known (DBUS_SESSION_BUS_ADDRESS set): the AT-SPI library finds the
accessibility bus through it.
"""

from dataclasses import dataclass, field

import pyatspi

from desktop_session import wait_for

STATE_NAMES = {
    pyatspi.STATE_ENABLED: "enabled",
    pyatspi.STATE_SENSITIVE: "sensitive",
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_CHECKED: "checked",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_SHOWING: "showing",
    pyatspi.STATE_MULTI_LINE: "multi-line",
    pyatspi.STATE_SINGLE_LINE: "single-line",
}


CONTROL_ROLES = {"label", "text", "push button", "check box", "list"}

# at-spi2-core 2.50 and later (Debian 13) name a push button just "button";
# the checks use the older, more telling name on every release.
ROLE_NAMES = {pyatspi.ROLE_PUSH_BUTTON: "push button"}


@dataclass
class Node:
    """One accessible object as read at one moment."""
    role: str
    name: str
    description: str = ""
    text: str = None  # the object's text, for objects that offer one
    states: set = field(default_factory=set)
    labelled_by: list = field(default_factory=list)  # names of the labels that name it
    children: list = field(default_factory=list)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def controls(self):
        """The objects a user works with or reads, not the containers that hold them
        nor the inner parts (viewport, scroll bars) of a text field."""
        for child in self.children:
            if child.role in CONTROL_ROLES:
                yield child
            if child.role != "text":
                yield from child.controls()

    def focused(self):
        """The first object in reading order that has the keyboard focus, or None.

        A list's current row says it is focused even while the list is not, so
        rows are left out: a focused list says so itself.
        """
        return next((n for n in self.walk() if "focused" in n.states and n.role != "list item"), None)

    def find_all(self, role, name=None):
        return [n for n in self.walk() if n.role == role and (name is None or n.name == name)]

    def find(self, role, name=None):
        """The one object of this role (and name); a missing or doubled one is a failure."""
        found = self.find_all(role, name)
        if len(found) != 1:
            shown = f"{role} {name!r}" if name is not None else role
            raise AssertionError(f"expected one {shown}, found {len(found)}")
        return found[0]

    def speak(self, depth=0):
        """The tree as a screen reader user would hear it, one object a line."""
        text = f" text={self.text!r}" if self.text is not None else ""
        label = f" labelled-by={self.labelled_by}" if self.labelled_by else ""
        line = f"{'  ' * depth}{self.role} {self.name!r}{text}{label} [{' '.join(sorted(self.states))}]"
        return "\n".join([line] + [child.speak(depth + 1) for child in self.children])


def _read(accessible):
    states = accessible.getState()
    node = Node(role=ROLE_NAMES.get(accessible.getRole(), accessible.getRoleName()), name=accessible.name or "",
                description=accessible.description or "",
                states={word for state, word in STATE_NAMES.items() if states.contains(state)})
    try:
        text = accessible.queryText()
        node.text = text.getText(0, -1)
    except NotImplementedError:
        pass
    for relation in accessible.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            node.labelled_by += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    node.children = [_read(child) for child in accessible if child is not None]
    return node


class Application:
    """A running program as the accessibility bus shows it."""

    def __init__(self, program):
        self.program = program
        try:
            self.accessible = wait_for(f"process {program.pid} on the accessibility bus", self._lookup)
        except TimeoutError as timeout:
            desktop = pyatspi.Registry.getDesktop(0)
            seen = [(app.name, app.get_process_id(), app.childCount) for app in desktop if app is not None]
            raise TimeoutError(f"{timeout}; the bus shows (name, process, windows): {seen}") from None

    def _lookup(self):
        if self.program.poll() is not None:
            raise RuntimeError(f"the program ended with exit code {self.program.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.program.pid and app.childCount:
                return app
        return None

    def read(self):
        """A fresh snapshot of the whole program, bypassing every cached answer."""
        self.accessible.clearCache()
        return _read(self.accessible)

    def window(self, caption):
        """The top-level window with this caption."""
        windows = [n for n in self.read().children if n.name == caption]
        if len(windows) != 1:
            raise AssertionError(f"expected one window {caption!r}, found {len(windows)}")
        return windows[0]

    def focused(self, caption):
        """The object that has the keyboard focus in the window, or None."""
        return self.window(caption).focused()


def control_extents(app, caption):
    """Where the window's controls are, as a screen reader locates them: the
    window's client size and each control's (role, name, (x, y, width, height)),
    in the window's own coordinates (its client area's top left is 0, 0), the
    only ones that a Wayland client knows."""
    windows = [w for w in app.accessible if w is not None and w.name == caption]
    if len(windows) != 1:
        raise AssertionError(f"expected one window {caption!r}, found {len(windows)}")
    window = windows[0]
    window.clearCache()

    def box(accessible):
        # In window coordinates Qt 6.4 gets the top left corner right but not
        # the size; the size is the same in any coordinates.
        component = accessible.queryComponent()
        place = component.getExtents(pyatspi.WINDOW_COORDS)
        size = component.getExtents(pyatspi.DESKTOP_COORDS)
        return (place.x, place.y, size.width, size.height)

    def controls(accessible):
        for child in accessible:
            if child is None:
                continue
            role = ROLE_NAMES.get(child.getRole(), child.getRoleName())
            if role in CONTROL_ROLES:
                yield role, child.name or "", box(child)
            if role != "text":
                yield from controls(child)
    return box(window)[2:], list(controls(window))


def start_with_accessibility(screen, argv):
    """Starts a program with its accessibility bridge on, as a running screen reader would make it."""
    return screen.start(argv, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")


def settle(app, caption, condition, what, timeout=10.0):
    """Waits until the window's snapshot meets the condition, and returns that snapshot."""
    def probe():
        window = app.window(caption)
        return window if condition(window) else None
    try:
        return wait_for(what, probe, timeout=timeout)
    except TimeoutError:
        raise AssertionError(f"{what} never came") from None
