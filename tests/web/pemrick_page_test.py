"""Pemrick's page in a headless Chromium: the editor window as on the desktop."""

import unittest

from pagedriver import (BACKTAB, ROOT, Keys, PageTest, copied_page, read_description, tab_rows)

DESCRIPTION = read_description(ROOT / "pemrick" / "superq.window")


def editor_steps():
    """The steps that the desktop's window test takes as well: (action, typed
    first or None, count, contents, Eindeutig)."""
    return [(action, None if typed == "-" else typed, count, contents, unique == "true")
            for action, typed, count, contents, unique in tab_rows("tests/pemrick/editor_steps.tsv")]


def bad_tokens():
    """The text that the editor cannot read, as the desktop's and the Windows
    window tests take it: (name, button, typed, message, the set sorted
    afterwards)."""
    return [tuple(row) for row in tab_rows("tests/pemrick/bad_tokens.tsv")]


def not_an_integer(token):
    return f"'{token}' ist kein gültiger Integerwert."


class PemrickPage(PageTest):
    page = "pemrick.html"

    def setUp(self):
        self.open()

    def shows(self):
        return self.value("Edit3"), self.value("Edit2"), self.checked("CheckBox1")

    def test_every_control_stands_where_the_description_puts_it(self):
        self.assert_layout(DESCRIPTION, "Form1", "Form1")

    def test_starts_with_six_values_and_the_focus_in_the_input(self):
        self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))
        self.assertEqual(self.focused(), "Edit1")
        self.assertEqual(self.driver.title, "pemrick")
        self.assertFalse(self.enabled("Edit2"))
        self.assertFalse(self.enabled("Edit3"))

    def test_every_button_and_the_check_box_show_the_set_afterwards(self):
        steps = editor_steps()
        self.assertTrue(steps)
        for i, (action, typed, count, contents, unique) in enumerate(steps):
            with self.subTest(step=i, action=action, typed=typed):
                if typed is not None:
                    self.type_into("Edit1", typed)
                if action.startswith("Space "):
                    self.driver.execute_script("document.getElementById(arguments[0]).focus()",
                                               action[len("Space "):])
                    self.keys(Keys.SPACE)
                else:
                    self.click(action)
                self.assertEqual(self.shows(), (count, contents, unique))
                self.assertEqual(self.value("Edit1"), "")

    def test_a_bad_token_shows_the_error_box_and_leaves_the_fields(self):
        # Each case closes the box another way: the mouse on OK, Enter, Space.
        rows = [case + (("click", "enter", "space")[i % 3],) for i, case in enumerate(bad_tokens())]
        for name, button, typed, message, sorted_afterwards, how in rows:
            with self.subTest(name):
                self.open()
                self.type_into("Edit1", typed)
                self.click(button)
                box = self.error_box()
                self.assertEqual(box, {"caption": "pemrick", "text": message, "markup": 0, "stopIcon": True,
                                       "buttons": ["OK"], "modal": True, "focused": "OK", "role": "alertdialog"})
                self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))
                self.assertEqual(self.value("Edit1"), typed)
                self.close_box(how)
                self.assertEqual(self.focused(), button)
                self.click("Button3")
                self.assertEqual(self.value("Edit2"), sorted_afterwards)

    def test_the_window_takes_no_input_while_the_box_is_open(self):
        self.type_into("Edit1", "x")
        self.click("Button1")
        self.error_box()
        # A click on "clear" behind the box and keys typed at it reach nothing.
        clear = self.element("Button2").rect
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mousePressed", "x": clear["x"] + 10, "y": clear["y"] + 10, "button": "left", "clickCount": 1})
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseReleased", "x": clear["x"] + 10, "y": clear["y"] + 10, "button": "left", "clickCount": 1})
        self.keys("7")
        self.assertTrue(self.box_open())
        self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))
        self.assertEqual(self.value("Edit1"), "x")
        self.close_box("enter")
        self.assertEqual(self.focused(), "Button1")

    def test_the_error_box_keeps_the_keyboard(self):
        # Tab and Shift+Tab stay on OK; Enter, Space and Escape close the box even
        # when the focus has left OK (a click beside it, the page losing the focus).
        for key in (Keys.ENTER, Keys.SPACE, Keys.ESCAPE):
            for focus_lost in (False, True):
                with self.subTest(key=repr(key), focus_lost=focus_lost):
                    self.type_into("Edit1", "x")
                    self.click("Button1")
                    self.error_box()
                    self.keys(Keys.TAB, Keys.TAB, BACKTAB, BACKTAB, BACKTAB)
                    self.assertEqual(self.error_box()["focused"], "OK")
                    if focus_lost:
                        self.driver.execute_script("document.activeElement.blur()")
                    self.keys(key)
                    self.assertFalse(self.box_open())
                    self.assertEqual(self.focused(), "Button1")
                    self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))
                    self.assertEqual(self.value("Edit1"), "x")

    def test_the_error_box_for_a_thousand_digit_token_stays_on_the_screen(self):
        # The token comes in lines of 60 digits (the model's rule, as on the
        # desktop and Windows); box and OK button inside the viewport.
        token = "9" * 1000
        self.type_into("Edit1", token)
        self.click("Button1")
        text = self.error_box()["text"]
        self.assertEqual(text.replace("\n", ""), not_an_integer(token))
        self.assertEqual(max(len(run) for run in text.replace("\n", " ").split(" ")), 60)
        box, ok, screen = self.error_box_places()
        inside = lambda part, area: (part[0] >= area[0] and part[1] >= area[1] and part[2] <= area[2]
                                     and part[3] <= area[3])
        self.assertTrue(inside(box, screen), (box, screen))
        self.assertTrue(inside(ok, box), (ok, box))
        self.close_box()
        self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))

    def test_a_text_the_browser_cannot_take_is_the_memory_error(self):
        # The browser's decoder gives an empty string for a text past its longest
        # string; here that limit is lowered to 2000 bytes, which the contents of a
        # thousand values pass.
        self.open(before="""(() => {
            const decode = TextDecoder.prototype.decode;
            TextDecoder.prototype.decode = function (bytes, ...rest) {
                return bytes && bytes.length > 2000 ? '' : decode.call(this, bytes, ...rest);
            };
        })();""")
        self.type_into("Edit1", " ".join(str(v) for v in range(1, 1001)))
        self.click("Button1")
        self.assertEqual(self.error_box()["text"], "Zu wenig Arbeitsspeicher.")
        self.assertEqual(self.value("Edit2"), "1 2 3 4 5 6")
        self.close_box()
        # The page goes on working.
        self.click("Button2")
        self.assertEqual(self.shows(), ("0", "", False))
        self.type_into("Edit1", "4 5")
        self.click("Button1")
        self.assertEqual(self.shows(), ("2", "4 5", False))

    def test_a_million_entries_show_the_beginning_of_their_text_in_whole_tokens(self):
        # 100,000 values pasted, then "plus" with ten: a million entries, whose
        # text the model keeps whole while the display-only field holds its
        # beginning, at least 4096 characters and cut at a blank, as a screen
        # reader reads it too. After Sort the beginning is known exactly.
        pasted = range(1, 100_001)
        self.click("Button2")
        self.paste("Edit1", " ".join(map(str, pasted)))
        self.click("Button1")
        self.type_into("Edit1", " ".join(map(str, range(1, 11))))
        self.click("Button4", timeout=60)
        self.assertEqual(self.value("Edit3"), "1000000")
        unsorted = [str(a + b) for a in pasted[:1000] for b in range(1, 11)]
        self.assert_beginning(" ".join(unsorted))
        self.click("Button3", timeout=60)
        self.assert_beginning(" ".join(str(s) for s in sorted(a + b for a in pasted for b in range(1, 11))))
        # Enabled again it would hold the whole text; disabled, its beginning is
        # all the page keeps, and the rest of the window works at once.
        self.click("CheckBox1", timeout=60)
        self.assertEqual(self.value("Edit3"), "100009")
        self.assert_beginning(" ".join(str(v) for v in range(2, 100_011)))

    def assert_beginning(self, whole):
        shown = self.value("Edit2")
        self.assertGreaterEqual(len(shown), 4096)
        self.assertLess(len(shown), 4096 + 12)
        self.assertTrue(whole.startswith(shown))
        self.assertEqual(whole[len(shown)], " ")
        self.assertNotIn(" ", shown[4096:])  # the first blank after 4096 characters ends it
        # A screen reader reads the same beginning.
        self.assertEqual(self.driver.execute_cdp_cmd("Accessibility.queryAXTree", {
            "backendNodeId": self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["backendNodeId"],
            "accessibleName": "Inhalt", "role": "textbox"})["nodes"][0]["value"]["value"], shown)

    def test_a_set_the_page_cannot_hold_is_the_memory_error_and_the_set_is_kept(self):
        # "plus" with ten values, pressed again and again from the start, until the
        # program's memory (at most 2 GB in the browser) cannot take the sums: a
        # tenfold step while the set may grow so far, then doubling ones, the last
        # of which no page can hold. The box comes, the set stays, the page works on.
        ten, two, most = " ".join(map(str, range(1, 11))), "1 2", 2**31 - 1
        for _ in range(12):
            before = self.value("Edit3"), self.value("Edit2")
            self.type_into("Edit1", ten if int(before[0]) * 10 <= most else two)
            self.click("Button4", timeout=120)
            if self.box_open():
                break
        self.assertEqual(self.error_box()["text"], "Zu wenig Arbeitsspeicher.")
        self.assertGreaterEqual(int(before[0]), 6 * 10**7)
        self.assertEqual((self.value("Edit3"), self.value("Edit2")), before)
        self.close_box()
        self.assertEqual(self.focused(), "Button4")
        # "add" with nothing typed shows the set anew: the one before the click.
        self.type_into("Edit1", "")
        self.click("Button1", timeout=60)
        self.assertEqual((self.value("Edit3"), self.value("Edit2")), before)
        self.click("Button2", timeout=60)
        self.assertEqual(self.shows(), ("0", "", False))
        self.type_into("Edit1", "4 5")
        self.click("Button1")
        self.assertEqual(self.shows(), ("2", "4 5", False))

    def test_works_from_the_keyboard_alone(self):
        self.keys("7", Keys.TAB)
        self.assertEqual(self.focused(), "Button1")
        self.keys(Keys.ENTER)
        self.assertEqual(self.value("Edit2"), "1 2 3 4 5 6 7")
        walk = []
        for _ in range(5):
            self.keys(Keys.TAB)
            walk.append(self.focused())
        # The disabled fields are skipped; the walk wraps around to the input.
        self.assertEqual(walk, ["Button3", "Button2", "Button4", "CheckBox1", "Edit1"])
        self.keys(BACKTAB, Keys.SPACE)
        self.assertTrue(self.checked("CheckBox1"))
        self.keys(Keys.ENTER)
        self.assertFalse(self.checked("CheckBox1"))
        self.keys(BACKTAB, Keys.SPACE)  # "plus" with the emptied input changes nothing
        self.assertEqual(self.value("Edit2"), "1 2 3 4 5 6 7")
        self.keys(BACKTAB, Keys.ENTER)
        self.assertEqual(self.value("Edit3"), "0")

    def test_unchecking_never_brings_removed_values_back(self):
        self.type_into("Edit1", "1 1 2")
        self.click("Button1")
        self.click("CheckBox1")
        self.click("CheckBox1")
        self.assertEqual(self.shows(), ("6", "1 2 3 4 5 6", False))

    def test_a_screen_reader_finds_every_control_by_its_role_and_name(self):
        nodes = self.accessibility_tree()
        controls = sorted((n["role"], n["text"] if n["role"] == "LabelText" else n["name"]) for n in nodes
                          if n["role"] in ("textbox", "button", "checkbox", "LabelText", "list", "group"))
        self.assertEqual(controls, sorted([
            ("LabelText", "Anzahl"), ("LabelText", "Inhalt"), ("LabelText", "Eingabefeld"),
            ("textbox", "Anzahl"), ("textbox", "Inhalt"), ("textbox", "Eingabefeld"),
            ("button", "add"), ("button", "Sort"), ("button", "plus"), ("button", "clear"),
            ("checkbox", "Eindeutig"),
        ]))
        by_name = {(n["role"], n["name"]): n for n in nodes}
        self.assertTrue(by_name[("textbox", "Anzahl")]["properties"].get("disabled"))
        self.assertTrue(by_name[("textbox", "Inhalt")]["properties"].get("disabled"))
        self.assertFalse(by_name[("textbox", "Eingabefeld")]["properties"].get("disabled", False))
        self.assertTrue(by_name[("textbox", "Eingabefeld")]["properties"].get("focused"))
        self.assertEqual(by_name[("checkbox", "Eindeutig")]["properties"].get("checked"), "false")
        self.assertIn(("region", "Form1"), by_name)
        self.assertEqual(by_name[("RootWebArea", "pemrick")]["role"], "RootWebArea")
        # The error box speaks as an alert, named by its caption, its text its description.
        self.type_into("Edit1", "x")
        self.click("Button1")
        self.error_box()
        alerts = [n for n in self.accessibility_tree() if n["role"] == "alertdialog"]
        self.assertEqual([(a["name"], a["description"]) for a in alerts], [("pemrick", not_an_integer("x"))])
        self.close_box()

    def test_the_page_asks_for_nothing_from_outside(self):
        self.requests()
        self.open()
        self.type_into("Edit1", "x")
        self.click("Button1")
        self.close_box()
        self.assertEqual(self.requests(), [(PAGES_URL := self.driver.current_url)])
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)
        policy = self.driver.execute_script(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertNotIn("unsafe-inline", policy)
        self.assertNotIn("unsafe-eval'", policy.replace("'wasm-unsafe-eval'", ""))
        self.assertTrue(PAGES_URL.startswith("file://"))
        violations = [e for e in self.driver.get_log("browser") if "Content Security Policy" in e["message"]]
        self.assertEqual(violations, [])

    def test_the_title_comes_from_the_page_s_file_name(self):
        rows = [("Würfel.Spiel.html", "Würfel"), ("PEMRICK.HTML", "Pemrick"), ("ÄRGER.html", "Ärger"),
                ("mein.Würfel.html", "mein")]
        for file_name, title in rows:
            with self.subTest(file_name):
                self.open(copied_page(self.page, file_name))
                self.assertEqual(self.driver.title, title)
                self.type_into("Edit1", "x")
                self.click("Button1")
                self.assertEqual(self.error_box()["caption"], title)
                self.close_box()


if __name__ == "__main__":
    unittest.main()
