"""Reads a running window the way a screen reader does and works it by keyboard alone.

    a11y_test.py probe|pemrick|tarvolo PROGRAM

Starts the program on a virtual screen of its own with a private session bus,
then checks over the accessibility bus (AT-SPI) that every control is there
with its role, that every field is named by its label and that field texts and
list rows can be read; then drives the window with key presses only and reads
the results back the same way. Prints what the screen reader heard when a
check fails.
"""

import os
import sys

from desktop_session import PrivateSessionBus, VirtualScreen, wait_for
from screen_reader import CONTROL_ROLES, Application, settle, start_with_accessibility


def expect_controls(window, rows, complete=False):
    """Each row: role, name, and optionally the text and the states it must (not) have.

    A complete list also says that the window holds nothing else a screen
    reader would come across.
    """
    if complete:
        listed = sorted((row[0], row[1]) for row in rows)
        present = sorted((n.role, n.name) for n in window.controls())
        if present != listed:
            raise AssertionError(f"the window holds {present}, expected exactly {listed}")
    for row in rows:
        role, name, *rest = row
        node = window.find(role, name)
        wanted = rest[0] if rest else {}
        if "text" in wanted and node.text != wanted["text"]:
            raise AssertionError(f"{role} {name!r} reads {node.text!r}, expected {wanted['text']!r}")
        if "description" in wanted and node.description != wanted["description"]:
            raise AssertionError(f"{role} {name!r} is described as {node.description!r}, "
                                 f"expected {wanted['description']!r}")
        if "labelled_by" in wanted and node.labelled_by != [wanted["labelled_by"]]:
            raise AssertionError(f"{role} {name!r} is labelled by {node.labelled_by}, "
                                 f"expected [{wanted['labelled_by']!r}]")
        for state in wanted.get("states", ()):
            if state not in node.states:
                raise AssertionError(f"{role} {name!r} is not {state}")
        for state in wanted.get("not_states", ()):
            if state in node.states:
                raise AssertionError(f"{role} {name!r} is {state}, it must not be")


def expect_window_role(window):
    """A screen reader announces the window as a window, by its caption."""
    if window.role != "frame":
        raise AssertionError(f"the window {window.name!r} is presented as {window.role!r}, not as a frame")


def field(name, text, enabled=True):
    """A single-line field that its label names; disabled fields must say so."""
    states = {"labelled_by": name, "text": text}
    if enabled:
        states["states"] = {"enabled", "focusable"}
    else:
        states["not_states"] = {"enabled", "sensitive"}
    return ("text", name, states)


def focused_control(app, caption, previous=None):
    """Waits until some control other than `previous` (role, name) has the focus and returns it."""
    def moved(window):
        focused = window.focused()
        return focused is not None and (focused.role, focused.name) != previous
    window = settle(app, caption, moved, "the focus to move" if previous else "a control with the focus")
    return window.focused()


def tab_until(screen, app, caption, role, name, limit=12, backwards=False):
    """Presses Tab (or Shift+Tab) until the named control has the focus.

    Each press waits for the focus to move before the next, so no press is
    lost or doubled while the program is still busy with the last one.
    """
    focused = app.focused(caption)
    if focused is None:  # the window itself has the focus, as after a button disabled itself
        screen.key("Tab", shift=backwards)
        focused = focused_control(app, caption)
    for _ in range(limit):
        if (focused.role, focused.name) == (role, name):
            return
        screen.key("Tab", shift=backwards)
        focused = focused_control(app, caption, previous=(focused.role, focused.name))
    raise AssertionError(f"{role} {name!r} never got the focus by Tab")


def focus_cycle(screen, app, caption, length):
    """The controls that Tab visits from the one with the focus, in order."""
    focused = focused_control(app, caption)
    visited = []
    for _ in range(length):
        screen.key("Tab")
        focused = focused_control(app, caption, previous=(focused.role, focused.name))
        visited.append((focused.role, focused.name))
    return visited


def press(screen, app, caption, button):
    """Moves the focus to a push button by Tab and presses it with the space bar."""
    tab_until(screen, app, caption, "push button", button)
    screen.key("space")


# The probe: plain Qt widgets, so that a failure here points at the plumbing.

def check_probe(screen, app):
    caption = "Probe"
    window = app.window(caption)
    expect_controls(window, [
        ("label", "Eingabefeld"), ("label", "Anzahl"),
        field("Eingabefeld", ""), field("Anzahl", "0", enabled=False),
        ("push button", "add"),
        ("check box", "Eindeutig", {"not_states": {"checked"}}),
        ("list", ""),
    ], complete=True)
    tab_until(screen, app, caption, "text", "Eingabefeld")
    screen.type_text("6 7")
    press(screen, app, caption, "add")
    window = settle(app, caption, lambda w: w.find("text", "Anzahl").text == "1", "the count 1")
    expect_controls(window, [field("Eingabefeld", ""), ("list item", "6 7")])
    tab_until(screen, app, caption, "check box", "Eindeutig")
    screen.key("space")
    settle(app, caption, lambda w: "checked" in w.find("check box", "Eindeutig").states,
           "the check box to be checked")


# Pemrick, the editor: every step of the session with what the window must show after it.

PEMRICK_CONTROLS = [
    ("label", "Anzahl"), ("label", "Inhalt"), ("label", "Eingabefeld"),
    ("push button", "add"), ("push button", "Sort"), ("push button", "plus"), ("push button", "clear"),
]

PEMRICK_SESSION = [
    # (what the user does, then: count, contents, Eindeutig checked, input field)
    ("type 6 7 and press add", "8", "1 2 3 4 5 6 6 7", False, ""),
    ("check Eindeutig", "7", "1 2 3 4 5 6 7", True, ""),
    ("type 0 10 and press plus", "14", "1 11 2 12 3 13 4 14 5 15 6 16 7 17", True, ""),
    ("press Sort", "14", "1 2 3 4 5 6 7 11 12 13 14 15 16 17", True, ""),
    ("press clear", "0", "", True, ""),
    ("press plus on the empty set", "0", "", True, ""),
    ("type 5 5 and press add", "1", "5", True, ""),
    # A bad token: the error box speaks, and the display waits for the next action.
    ("type 1 2 x and press add", "1", "5", True, "1 2 x"),
    ("hear 'x' ist kein gültiger Integerwert. and press OK", "1", "5", True, "1 2 x"),
    ("press Sort", "3", "1 2 5", True, "1 2 x"),
]


def pemrick_step(screen, app, caption, step):
    if step.startswith("type "):
        words = step.split()
        tab_until(screen, app, caption, "text", "Eingabefeld")
        screen.type_text(" ".join(words[1:words.index("and")]))
        press(screen, app, caption, words[-1])
    elif step.startswith("hear "):
        close_error_box(screen, app, step[len("hear "):-len(" and press OK")])
    elif step == "check Eindeutig":
        tab_until(screen, app, caption, "check box", "Eindeutig")
        screen.key("space")
    else:
        press(screen, app, caption, step.split()[1])


def close_error_box(screen, app, message):
    """Reads the error box over the bus, checks its words, and closes it with the space bar on OK."""
    def box():
        alerts = [n for n in app.read().children if n.role == "alert"]
        return alerts[0] if alerts and "focused" in alerts[0].find("push button", "OK").states else None
    alert = wait_for("the error box with the focus on OK", box, timeout=10)
    # Its caption is the application title: the program's file name, all but its first letter in lower case.
    name = os.path.basename(app.program.args[0]).split(".")[0]
    title = name[:1] + name[1:].lower()
    spoken = [n.name for n in alert.find_all("label")]
    if alert.name != title or spoken != [message]:
        raise AssertionError(f"the error box {alert.name!r} says {spoken}, expected {title!r} saying {[message]}")
    screen.key("space")
    wait_for("the error box to close", lambda: not any(n.role == "alert" for n in app.read().children),
             timeout=10)


def pemrick_shows(window, count, contents, checked, typed):
    box = window.find("check box", "Eindeutig")
    return (window.find("text", "Anzahl").text == count and window.find("text", "Inhalt").text == contents
            and ("checked" in box.states) == checked and window.find("text", "Eingabefeld").text == typed)


def check_pemrick(screen, app):
    caption = "Form1"
    window = settle(app, caption, lambda w: pemrick_shows(w, "6", "1 2 3 4 5 6", False, ""), "the start state")
    expect_controls(window, PEMRICK_CONTROLS + [
        field("Anzahl", "6", enabled=False), field("Inhalt", "1 2 3 4 5 6", enabled=False),
        field("Eingabefeld", ""),
        ("check box", "Eindeutig", {"states": {"enabled", "focusable"}, "not_states": {"checked"}}),
    ], complete=True)
    expect_window_role(window)
    # The input field has the focus at start, and Tab skips the two disabled fields.
    settle(app, caption, lambda w: "focused" in w.find("text", "Eingabefeld").states,
           "the focus in the input field")
    order = focus_cycle(screen, app, caption, 6)
    expected = [("push button", "add"), ("push button", "Sort"), ("push button", "clear"),
                ("push button", "plus"), ("check box", "Eindeutig"), ("text", "Eingabefeld")]
    if order != expected:
        raise AssertionError(f"Tab visits {order}, expected {expected}")
    for step, count, contents, checked, typed in PEMRICK_SESSION:
        pemrick_step(screen, app, caption, step)
        settle(app, caption, lambda w: pemrick_shows(w, count, contents, checked, typed),
               f"after '{step}': count {count}, contents {contents!r}, Eindeutig {checked}, input {typed!r}")
        print(f"  {step}: {count} | {contents}")


# Tarvolo, the dice statistics.

def dice_sums():
    return [a + b + c for a in range(1, 7) for b in range(1, 7) for c in range(1, 7)]


def tarvolo_histogram(window):
    """The list rows as (sum, count) pairs, or None while they are not all there."""
    rows = [n.name for n in window.find("list").children if n.role == "list item"]
    if len(rows) != 16:
        return None
    return [tuple(int(part) for part in row.split(" -- ")) for row in rows]


TARVOLO_CONTROLS = [
    ("label", "Würfel 1"), ("label", "Würfel 2"), ("label", "Würfel 3"),
    ("label", "Alle möglichen Kombinationen"), ("label", "Anzahl"), ("label", "Mittelwert"),
    field("Würfel 1", "1 2 3 4 5 6", enabled=False), field("Würfel 2", "1 2 3 4 5 6", enabled=False),
    field("Würfel 3", "1 2 3 4 5 6", enabled=False),
    ("text", "Alle möglichen Kombinationen", {"labelled_by": "Alle möglichen Kombinationen",
                                              "states": {"enabled", "focusable", "multi-line"}}),
    field("Anzahl", "1000"), field("Mittelwert", ""),
    ("push button", "Wirf die Anzahl"),
    ("list", "Häufigkeiten", {"description": "Wie oft jede Augensumme von 3 bis 18 gefallen ist"}),
    ("push button", "Ein Wurf"),
    ("text", "Ergebnis des Wurfs", {"text": "", "description": "Augensumme des letzten einzelnen Wurfs",
                                    "states": {"enabled", "focusable"}}),
]

# What each of the two panels holds, as a screen reader walks into it.
TARVOLO_PANELS = [
    {("label", "Anzahl"), ("label", "Mittelwert"), ("text", "Anzahl"), ("text", "Mittelwert"),
     ("push button", "Wirf die Anzahl"), ("list", "Häufigkeiten")},
    {("push button", "Ein Wurf"), ("text", "Ergebnis des Wurfs")},
]


def check_tarvolo(screen, app):
    caption = "Form2"
    combinations = " ".join(str(s) for s in dice_sums())
    window = settle(app, caption,
                    lambda w: w.find("text", "Alle möglichen Kombinationen").text == combinations,
                    "the 216 combinations")
    expect_controls(window, TARVOLO_CONTROLS, complete=True)
    expect_window_role(window)
    if [n.role for n in window.children if n.role not in CONTROL_ROLES] != ["panel", "panel"]:
        raise AssertionError("the two panels are not presented as panels")
    panels = [{(c.role, c.name) for c in n.children} for n in window.children if n.role not in CONTROL_ROLES]
    if panels != TARVOLO_PANELS:
        raise AssertionError(f"the panels hold {panels}, expected {TARVOLO_PANELS}")
    if window.find("list").children:
        raise AssertionError("the list has rows before the first batch throw")

    # The focus starts in the combinations field; Tab leaves it (it inserts no
    # tab character) and skips the three disabled dice.
    settle(app, caption, lambda w: w.focused() is not None and w.focused().name == "Alle möglichen Kombinationen",
           "the focus in the combinations field")
    order = focus_cycle(screen, app, caption, 7)
    expected = [("text", "Anzahl"), ("text", "Mittelwert"), ("push button", "Wirf die Anzahl"),
                ("list", "Häufigkeiten"), ("push button", "Ein Wurf"), ("text", "Ergebnis des Wurfs"),
                ("text", "Alle möglichen Kombinationen")]
    if order != expected:
        raise AssertionError(f"Tab visits {order}, expected {expected}")

    tarvolo_batch(screen, app, caption, 1000)
    # Tab into the count selects its text, so typing replaces it.
    tab_until(screen, app, caption, "text", "Anzahl")
    screen.type_text("20")
    settle(app, caption, lambda w: w.find("text", "Anzahl").text == "20", "the count 20 typed")
    tarvolo_batch(screen, app, caption, 20)
    # A count that is no integer: the error box speaks, the list and the mean stay.
    kept = app.window(caption)
    tab_until(screen, app, caption, "text", "Anzahl")
    screen.type_text("abc")
    press(screen, app, caption, "Wirf die Anzahl")
    close_error_box(screen, app, "'abc' ist kein gültiger Integerwert.")
    window = app.window(caption)
    if tarvolo_histogram(window) != tarvolo_histogram(kept) or \
            window.find("text", "Mittelwert").text != kept.find("text", "Mittelwert").text:
        raise AssertionError("the list or the mean changed after the error")
    print("  Wirf die Anzahl (abc): the error box read and closed, list and mean kept")

    press(screen, app, caption, "Ein Wurf")
    window = settle(app, caption, lambda w: single_throw(w) is not None, "a single throw")
    if not 3 <= int(single_throw(window)) <= 18:
        raise AssertionError(f"the single throw reads {single_throw(window)!r}")
    print(f"  Ein Wurf: {single_throw(window)}")


def tarvolo_batch(screen, app, caption, count):
    """Throws the count by keyboard and reads the histogram and the mean back."""
    press(screen, app, caption, "Wirf die Anzahl")

    # The list and the mean change in one handler, and the bus is answered only
    # between handlers: a list that counts these throws comes with their mean.
    def thrown(window):
        histogram = tarvolo_histogram(window)
        return histogram is not None and sum(c for _, c in histogram) == count
    window = settle(app, caption, thrown, f"the histogram of {count} throws and their mean")
    histogram = tarvolo_histogram(window)
    mean = window.find("text", "Mittelwert").text
    if [s for s, _ in histogram] != list(range(3, 19)):
        raise AssertionError(f"the list reads {histogram}, expected the sums 3 to 18")
    # Every throw is counted in its row, so the rows give the total of all throws.
    total = sum(s * c for s, c in histogram)
    if abs(float(mean.replace(",", ".")) - total / count) > 1e-9:
        raise AssertionError(f"the mean reads {mean!r}, the list gives {total} / {count}")
    print(f"  Wirf die Anzahl ({count}): {' '.join(f'{s}:{c}' for s, c in histogram)}; Mittelwert {mean}")


def single_throw(window):
    """The single throw's result, or None while the field is empty."""
    return window.find("text", "Ergebnis des Wurfs").text or None


WINDOWS = {"probe": ("Probe", check_probe), "pemrick": ("Form1", check_pemrick),
           "tarvolo": ("Form2", check_tarvolo)}


def main(which, program):
    caption, check = WINDOWS[which]
    with VirtualScreen() as screen, PrivateSessionBus():
        process = start_with_accessibility(screen, [program])
        x_window = screen.find_window(caption, process)
        screen.focus_window(x_window)
        app = Application(process)
        try:
            check(screen, app)
        except (AssertionError, TimeoutError) as failure:
            print(f"FAILED: {failure}\nThe screen reader read:\n{app.read().speak()}")
            return 1
        screen.close_window(x_window)
        code = process.wait(timeout=10)
        if code != 0:
            print(f"FAILED: {program} ended with exit code {code}")
            return 1
    print(f"{which}: every control read and the keyboard session gave what was expected")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in WINDOWS:
        sys.exit(f"usage: a11y_test.py {'|'.join(WINDOWS)} PROGRAM")
    sys.exit(main(sys.argv[1], sys.argv[2]))
