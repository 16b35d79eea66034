"""Tarvolo's page in a headless Chromium: the dice window as on the desktop, the
generator seeded from a clock that the test freezes before the page loads."""

import time
import unittest
from decimal import Decimal

from pagedriver import (BACKTAB, ROOT, Keys, PageTest, dice_sums, draws, read_description, tab_rows)

DESCRIPTION = read_description(ROOT / "tarvolo" / "wuerfel.window")
SUMS = dice_sums()
# 12:34:56.789 UTC on a day in 2026: the seed is the milliseconds since midnight.
NOON_MS = 1797338096789
NOON_SEED = 45296789
# The last millisecond of a day: the largest seed the clock gives.
LAST_MS = 86399999


def mean_text(total, count, separator=","):
    """The mean as the general number format writes it: at most 15 significant digits."""
    mean = Decimal(total) / Decimal(count)
    digits = mean.adjusted() + 1
    text = f"{mean.quantize(Decimal(1).scaleb(digits - 15)):f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text.replace(".", separator)


def batch_cases():
    """The batch throw's cases that the desktop's and the Windows window tests
    take as well: (typed, throws or None where it is no integer, error box's
    text or None)."""
    return [(typed[1:-1], None if throws == "-" else int(throws), None if error == "-" else error)
            for typed, throws, error in tab_rows("tests/tarvolo/batch_cases.tsv")]


def histogram(drawn):
    return [f"{s} -- {drawn.count(s)}" for s in range(3, 19)]


class TarvoloPage(PageTest):
    page = "tarvolo.html"

    def setUp(self):
        self.open(clock_ms=NOON_MS)

    def throw(self, count_text, timeout=20):
        self.type_into("Edit2", count_text)
        self.click("Button2", timeout)

    def test_every_control_stands_where_the_description_puts_it(self):
        self.assert_layout(DESCRIPTION, "Form2", "Form2")

    def test_starts_with_the_three_dice_every_combination_and_the_focus_in_alle(self):
        for die in ("w1", "w2", "w3"):
            self.assertEqual(self.value(die), "1 2 3 4 5 6")
            self.assertFalse(self.enabled(die))
        self.assertEqual(self.value("alle"), " ".join(map(str, SUMS)))
        self.assertEqual(self.value("Edit2"), "1000")
        self.assertEqual([self.value("Edit3"), self.value("Edit1"), self.rows("ListBox1")], ["", "", []])
        self.assertEqual(self.focused(), "alle")
        self.assertEqual(self.driver.title, "tarvolo")
        # The combinations' field shows its beginning.
        self.assertEqual(self.driver.execute_script("return document.getElementById('alle').scrollLeft"), 0)

    def test_tab_walks_the_enabled_controls_panel_by_panel_and_wraps(self):
        walk = []
        for _ in range(7):
            self.keys(Keys.TAB)
            walk.append(self.focused())
        self.assertEqual(walk, ["Edit2", "Edit3", "Button2", "ListBox1", "Button1", "Edit1", "alle"])
        self.keys(BACKTAB)
        self.assertEqual(self.focused(), "Edit1")

    def test_single_throws_follow_the_clock_seeded_generator(self):
        self.open(clock_ms=0)  # midnight: the seed 0
        shown = []
        for _ in range(3):
            self.click("Button1")
            shown.append(self.value("Edit1"))
        self.assertEqual(shown, ["3", "4", "13"])
        # Space and Enter press the focused button too.
        self.keys(Keys.SPACE)
        self.keys(Keys.ENTER)
        expected, _ = draws(0, 5, SUMS)
        self.assertEqual(self.value("Edit1"), str(expected[4]))

    def test_batch_throws_count_every_sum_write_the_mean_and_show_every_error_box(self):
        seed = NOON_SEED
        rows, mean = [], ""
        for typed, throws, error in batch_cases():
            with self.subTest(typed=typed):
                self.throw(typed)
                if throws is not None:
                    drawn, seed = draws(seed, max(throws, 0), SUMS)
                    rows = histogram(drawn)
                if error:
                    box = self.error_box()
                    self.assertEqual((box["caption"], box["text"], box["markup"], box["stopIcon"], box["buttons"],
                                      box["modal"]), ("tarvolo", error, 0, True, ["OK"], True))
                    self.close_box("space")
                else:
                    self.assertFalse(self.box_open())
                    mean = mean_text(sum(drawn), throws) if throws > 0 else "0"
                self.assertEqual(self.rows("ListBox1"), rows)
                self.assertEqual(self.value("Edit3"), mean)
                self.assertTrue(self.enabled("Button2"))
                # The button handed the focus to the window when it disabled itself.
                self.assertEqual(self.focused(), "Form2")
        # The next single throw continues the same sequence.
        drawn, seed = draws(seed, 1, SUMS)
        self.click("Button1")
        self.assertEqual(self.value("Edit1"), str(drawn[0]))

    def test_the_window_is_busy_while_it_throws(self):
        # Records, as it happens, each change of the busy state with the cursor and the list.
        self.driver.execute_script("""
            window.busyLog = [];
            new MutationObserver(() => window.busyLog.push([
                document.documentElement.hasAttribute('data-busy'),
                getComputedStyle(document.getElementById('Button2')).cursor,
                document.getElementById('ListBox1').children.length])
            ).observe(document.documentElement, {attributes: true, attributeFilter: ['data-busy']});""")
        self.throw("3000000")
        log = self.driver.execute_script("return window.busyLog")
        self.assertEqual([[busy, rows] for busy, _, rows in log], [[True, 0], [False, 16]])
        self.assertEqual(log[0][1], "wait")
        self.assertNotEqual(log[1][1], "wait")

    def test_a_screen_reader_finds_every_control_by_its_role_and_name(self):
        nodes = self.accessibility_tree()
        wanted = ("textbox", "button", "LabelText", "list", "group")
        controls = sorted((n["role"], n["text"] if n["role"] == "LabelText" else n["name"])
                          for n in nodes if n["role"] in wanted)
        self.assertEqual(controls, sorted([
            ("LabelText", "Würfel 1"), ("LabelText", "Würfel 2"), ("LabelText", "Würfel 3"),
            ("LabelText", "Alle möglichen Kombinationen"), ("LabelText", "Anzahl"), ("LabelText", "Mittelwert"),
            ("textbox", "Würfel 1"), ("textbox", "Würfel 2"), ("textbox", "Würfel 3"),
            ("textbox", "Alle möglichen Kombinationen"), ("textbox", "Anzahl"), ("textbox", "Mittelwert"),
            ("button", "Wirf die Anzahl"), ("list", "Häufigkeiten"), ("button", "Ein Wurf"),
            ("textbox", "Ergebnis des Wurfs"), ("group", ""), ("group", ""),
        ]))
        by_name = {(n["role"], n["name"]): n for n in nodes}
        for die in ("Würfel 1", "Würfel 2", "Würfel 3"):
            self.assertTrue(by_name[("textbox", die)]["properties"].get("disabled"))
        self.assertTrue(by_name[("textbox", "Alle möglichen Kombinationen")]["properties"].get("multiline"))
        self.assertEqual(by_name[("list", "Häufigkeiten")]["description"],
                         "Wie oft jede Augensumme von 3 bis 18 gefallen ist")
        self.assertEqual(by_name[("textbox", "Ergebnis des Wurfs")]["description"],
                         "Augensumme des letzten einzelnen Wurfs")
        self.assertIn(("region", "Form2"), by_name)
        # What each panel holds, as a screen reader walks into it.
        by_id = {n["id"]: n for n in nodes}

        def panel_of(node):
            while node.get("parent") in by_id:
                node = by_id[node["parent"]]
                if node["role"] == "group":
                    return node["id"]
            return None
        panels = {}
        for n in nodes:
            if n["role"] in ("textbox", "button", "list"):
                panels.setdefault(panel_of(n), set()).add((n["role"], n["name"]))
        self.assertEqual(sorted(map(sorted, (v for k, v in panels.items() if k is not None))), sorted([
            sorted({("textbox", "Anzahl"), ("textbox", "Mittelwert"), ("button", "Wirf die Anzahl"),
                    ("list", "Häufigkeiten")}),
            sorted({("button", "Ein Wurf"), ("textbox", "Ergebnis des Wurfs")}),
        ]))
        # The rows of the histogram are list items.
        self.throw("10")
        items = [n for n in self.accessibility_tree() if n["role"] == "listitem"]
        self.assertEqual(len(items), 16)

    def test_the_page_asks_for_nothing_from_outside(self):
        self.requests()
        self.open()
        self.throw("1000")
        self.click("Button1")
        self.assertEqual(self.requests(), [self.driver.current_url])
        self.assertEqual(self.driver.execute_script("return performance.getEntriesByType('resource').length"), 0)

    def test_the_largest_count_gives_the_desktop_s_figures(self):
        self.open(clock_ms=LAST_MS)
        started = time.monotonic()
        self.throw("2147483647", timeout=600)
        seconds = time.monotonic() - started
        # The figures of the desktop program (and of the plain loop) for the seed 86399999.
        self.assertEqual(self.rows("ListBox1"), [
            "3 -- 9940043", "4 -- 29837555", "5 -- 59656409", "6 -- 99426084", "7 -- 149127672",
            "8 -- 208773045", "9 -- 248545141", "10 -- 268430225", "11 -- 268420699", "12 -- 248544558",
            "13 -- 208773189", "14 -- 149151932", "15 -- 99426292", "16 -- 59659241", "17 -- 29825796",
            "18 -- 9945766"])
        self.assertEqual(self.value("Edit3"), "10,5000291659963")
        # The generator stands at the seed 2105039462: the next single throw is its draw.
        self.click("Button1")
        self.assertEqual(self.value("Edit1"), str(SUMS[(((2105039462 * 134775813 + 1) % 2**32) * 216) >> 32]))
        print(f"\n  2,147,483,647 throws in the page: {seconds:.1f} s", end=" ")


class TarvoloPageInEnglish(PageTest):
    """A browser in English writes the mean with a decimal point."""
    page = "tarvolo.html"
    language = "en-US"

    def test_the_mean_takes_the_browser_s_decimal_separator(self):
        self.open(clock_ms=NOON_MS)
        drawn, _ = draws(NOON_SEED, 1000, SUMS)
        self.type_into("Edit2", "1000")
        self.click("Button2")
        self.assertEqual(self.value("Edit3"), mean_text(sum(drawn), 1000, "."))
        self.assertIn(".", self.value("Edit3"))


if __name__ == "__main__":
    unittest.main()
