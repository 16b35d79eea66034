"""Both pages on phones and a small tablet (Chromium's mobile emulation, with
touch): each window lies wholly on the screen, scaled down where the screen is
smaller than the window and never scaled up, fitted again when the screen
turns, and the main cases of both windows pass by finger taps. On a desktop
screen the window is drawn at exactly its own size."""

import unittest

from pagedriver import PHONE, PHONE_ACROSS, TABLET, PageTest
from pemrick_page_test import PemrickPage
from tarvolo_page_test import TarvoloPage

DESKTOP = {"width": 1280, "height": 1024, "pixelRatio": 1.0, "touch": False, "mobile": False}
# The page's margin around the window (page.css: the body's padding).
MARGIN = 16


class WindowOnScreen(PageTest):
    """The window's place on the screen, for each page, on one screen."""

    screen = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        if not cls.device:
            cls.set_screen(cls.screen)

    @classmethod
    def set_screen(cls, screen):
        """Gives the browser another screen size; returns once the page has drawn a frame on it
        (a page hears of a new size just before it draws)."""
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": screen["width"], "height": screen["height"], "deviceScaleFactor": screen["pixelRatio"],
            "mobile": screen["mobile"]})
        cls.driver.execute_async_script(
            "const done = arguments[0]; requestAnimationFrame(() => requestAnimationFrame(() => done()));")

    def placement(self):
        """The window's picture, its own size, the viewport, how far the page scrolls and the
        browser's zoom."""
        return self.driver.execute_script("""
            const frame = document.querySelector('.tp-window');
            const r = frame.getBoundingClientRect();
            const root = document.documentElement;
            return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,
                    width: frame.offsetWidth, height: frame.offsetHeight,
                    viewport: [root.clientWidth, root.clientHeight],
                    scrolls: [root.scrollWidth - root.clientWidth, root.scrollHeight - root.clientHeight],
                    zoom: visualViewport.scale};""")

    def assert_on_screen(self, screen):
        p = self.placement()
        self.assertEqual(p["viewport"], [screen["width"], screen["height"]])
        # Nothing to pan to, and nothing the browser had to zoom out for.
        self.assertEqual([p["scrolls"], p["zoom"]], [[0, 0], 1])
        self.assertGreaterEqual(min(p["left"], p["top"]), 0)
        self.assertLessEqual(p["right"], screen["width"])
        self.assertLessEqual(p["bottom"], screen["height"])
        shown = [p["right"] - p["left"], p["bottom"] - p["top"]]
        room = [screen["width"] - 2 * MARGIN, screen["height"] - 2 * MARGIN]
        if p["width"] <= room[0] and p["height"] <= room[1]:
            # It fits: drawn at exactly its own size.
            self.assertEqual(shown, [p["width"], p["height"]])
        else:
            # Scaled down with its proportions kept, as large as the room allows.
            self.assertAlmostEqual(shown[0] / p["width"], shown[1] / p["height"], places=3)
            self.assertAlmostEqual(max(shown[0] / room[0], shown[1] / room[1]), 1, places=2)
        return shown

    def test_each_window_lies_wholly_on_the_screen(self):
        for page in ("tarvolo.html", "pemrick.html"):
            with self.subTest(page):
                self.page = page
                self.open()
                self.assert_on_screen(self.screen)

    def test_a_turned_screen_fits_the_window_again(self):
        turned = dict(self.screen, width=self.screen["height"], height=self.screen["width"])
        self.page = "tarvolo.html"
        self.open()
        before = self.assert_on_screen(self.screen)
        try:
            self.set_screen(turned)
            self.assert_on_screen(turned)
        finally:
            self.set_screen(self.screen)
        self.assertEqual(self.assert_on_screen(self.screen), before)


class PhoneScreen(WindowOnScreen):
    device = screen = PHONE

    def test_the_field_being_typed_in_stays_visible_above_the_keyboard(self):
        # The keyboard takes the lower part of the screen: the window keeps its
        # scale, and the page scrolls the field into sight.
        rows = [("tarvolo.html", "Edit2", PHONE_ACROSS, 150), ("pemrick.html", "Edit1", PHONE_ACROSS, 150)]
        for page, field, screen, above_keyboard in rows:
            with self.subTest(page=page, screen=(screen["width"], screen["height"])):
                self.page = page
                self.open()
                # (The driver sets its phone again on each page it opens.)
                self.set_screen(screen)
                try:
                    self.tap(self.element(field))
                    self.assertEqual(self.focused(), field)
                    shown = self.placement()["right"]
                    self.set_screen(dict(screen, height=above_keyboard))
                    self.assertEqual(self.placement()["right"], shown)
                    seen = self.driver.execute_script("""
                        const r = arguments[0].getBoundingClientRect();
                        return r.top >= 0 && r.bottom <= visualViewport.height
                            && r.left >= 0 && r.right <= visualViewport.width;""", self.element(field))
                    self.assertTrue(seen, f"{field} is under the keyboard")
                    # The keyboard closes: the window is as it was.
                    self.set_screen(screen)
                    self.assert_on_screen(screen)
                finally:
                    self.set_screen(self.screen)


class PhoneAcrossScreen(WindowOnScreen):
    device = screen = PHONE_ACROSS


class TabletScreen(WindowOnScreen):
    device = screen = TABLET


class DesktopScreen(WindowOnScreen):
    screen = DESKTOP


# The windows' main cases, once more with a finger on each touch screen.
TARVOLO_CASES = ["test_every_control_stands_where_the_description_puts_it",
                 "test_starts_with_the_three_dice_every_combination_and_the_focus_in_alle",
                 "test_single_throws_follow_the_clock_seeded_generator",
                 "test_batch_throws_count_every_sum_write_the_mean_and_show_every_error_box"]
PEMRICK_CASES = ["test_every_control_stands_where_the_description_puts_it",
                 "test_every_button_and_the_check_box_show_the_set_afterwards",
                 "test_a_bad_token_shows_the_error_box_and_leaves_the_fields",
                 "test_unchecking_never_brings_removed_values_back"]


def load_tests(loader, tests, pattern):
    suite = unittest.TestSuite()
    for screen in (PhoneScreen, PhoneAcrossScreen, TabletScreen, DesktopScreen):
        suite.addTests(loader.loadTestsFromTestCase(screen))
    for base, cases in [(TarvoloPage, TARVOLO_CASES), (PemrickPage, PEMRICK_CASES)]:
        for screen, device in [("Phone", PHONE), ("PhoneAcross", PHONE_ACROSS), ("Tablet", TABLET)]:
            on_screen = type(f"{base.__name__}On{screen}", (base,), {"device": device})
            suite.addTests(on_screen(name) for name in cases)
    return suite


if __name__ == "__main__":
    unittest.main()
