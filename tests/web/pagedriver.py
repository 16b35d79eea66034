"""Drives a program's page in a headless Chromium as a user would: real mouse
clicks and key presses through the WebDriver, the page opened from file://.

The pages' folder comes from TP_WEB_PAGES (build-web/ of the clone by default).
"""

import json
import os
import re
import shutil
import tempfile
import time
import unittest
from pathlib import Path

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

ROOT = Path(__file__).resolve().parents[2]
PAGES = Path(os.environ.get("TP_WEB_PAGES", ROOT / "build-web"))
CHROMIUM = os.environ.get("TP_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("TP_CHROMEDRIVER", "/usr/bin/chromedriver")

BACKTAB = "backtab"

# The window frame the page draws around the client area (toolkit/web/formpeer.cpp).
FRAME_BORDER = 4
TITLE_HEIGHT = 19


# Touch screens for Chromium's mobile emulation: a phone held upright and
# across, and a small tablet, in CSS pixels.
PHONE = {"width": 390, "height": 844, "pixelRatio": 3.0, "touch": True, "mobile": True}
PHONE_ACROSS = {"width": 844, "height": 390, "pixelRatio": 3.0, "touch": True, "mobile": True}
TABLET = {"width": 768, "height": 1024, "pixelRatio": 2.0, "touch": True, "mobile": True}


def start_chromium(language="de-DE", scale=1, size=(900, 600), device=None):
    """A headless Chromium whose user speaks the language, with its network log kept; with
    device, one of the touch screens above, as that screen in Chromium's mobile emulation."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--no-first-run", "--disable-extensions", "--allow-file-access-from-files",
                     f"--window-size={size[0]},{size[1]}", f"--force-device-scale-factor={scale}"]:
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if device:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": device})
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)


def frozen_clock_script(epoch_ms):
    """Replaces Date before the page's own script runs: the clock stands still at epoch_ms."""
    return f"""(() => {{
        const RealDate = Date;
        const fixed = {epoch_ms};
        class FrozenDate extends RealDate {{
            constructor(...args) {{ if (args.length === 0) super(fixed); else super(...args); }}
            static now() {{ return fixed; }}
        }}
        globalThis.Date = FrozenDate;
    }})();"""


def tab_rows(path):
    """The rows of a table file that the desktop's and the Windows window tests
    read as well: one row a line, its fields apart by tabs; empty lines and
    lines that begin with "#" left out."""
    return [line.split("\t") for line in (ROOT / path).read_text(encoding="utf-8").splitlines()
            if line and not line.startswith("#")]


def read_description(path):
    """The controls of a .window description: name -> (kind, parent, properties)."""
    controls = {}
    current = None
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        if not line.startswith(" "):
            words = line.split()
            parent = words[3] if len(words) > 3 and words[2] == "in" else None
            current = words[1]
            controls[current] = (words[0], parent, {})
        else:
            key, value = (part.strip() for part in line.split("=", 1))
            controls[current][2][key] = value.strip('"')
    return controls


class PageTest(unittest.TestCase):
    """One Chromium for the test class; each test opens the page afresh."""

    page = None          # "pemrick.html"
    language = "de-DE"
    device = None        # a touch screen (PHONE...): the user taps where he would click

    @classmethod
    def setUpClass(cls):
        cls.driver = start_chromium(cls.language, device=cls.device)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()

    def open(self, path=None, clock_ms=None, before=None):
        """Opens the page (or a copy of it at path), the clock frozen at clock_ms if given, the
        script before (if given) run before the page's own."""
        path = Path(path or PAGES / self.page)
        injected = None
        if before is None and clock_ms is not None:
            before = frozen_clock_script(clock_ms)
        if before is not None:
            injected = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                   {"source": before})["identifier"]
        try:
            self.driver.get(path.as_uri())
            WebDriverWait(self.driver, 20).until(
                lambda d: d.execute_script("return !!document.querySelector('.tp-window:not(.tp-hidden)')"))
        finally:
            if injected is not None:
                self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": injected})
        self.idle()

    # What the user does.

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def idle(self, timeout=20):
        """Waits until the window is no longer busy with a handler."""
        WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: d.execute_script("return !document.documentElement.hasAttribute('data-busy')"))

    def click(self, name, timeout=20):
        """Clicks the control with the mouse, or on a touch screen taps it."""
        if self.device:
            self.tap(self.element(name))
        else:
            ActionChains(self.driver).move_to_element(self.element(name)).click().perform()
            time.sleep(0.05)
        self.idle(timeout)

    def tap(self, element):
        """A finger's tap on the middle of the element as the screen shows it, through
        Chromium's touch input; returns once the tap has reached the page as a click."""
        x, y = self.driver.execute_script("""
            window.tpTapped = false;
            window.addEventListener('click', () => { window.tpTapped = true; }, {capture: true, once: true});
            const r = arguments[0].getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", element)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        WebDriverWait(self.driver, 10, poll_frequency=0.02).until(lambda d: d.execute_script("return window.tpTapped"))

    def keys(self, *keys):
        """Presses the keys, one after the other, wherever the focus is; BACKTAB is Shift+Tab."""
        for key in keys:
            if key == BACKTAB:
                ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            else:
                ActionChains(self.driver).send_keys(key).perform()
            time.sleep(0.02)
            self.idle()

    def paste(self, name, text):
        """Puts the text into the field as a paste from the clipboard does: one input event."""
        self.driver.execute_script("""
            const field = document.getElementById(arguments[0]);
            field.focus();
            field.value = arguments[1];
            field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}));""",
                                   name, text)

    def type_into(self, name, text):
        """Clicks (or taps) into the field, selects what it holds and types the text over it."""
        field = self.element(name)
        if self.device:
            self.tap(field)
        else:
            ActionChains(self.driver).move_to_element(field).click().perform()
        field.send_keys(Keys.CONTROL, "a")
        if text:
            field.send_keys(text)
        else:
            field.send_keys(Keys.DELETE)

    # What the page shows.

    def value(self, name):
        return self.element(name).get_property("value")

    def focused(self):
        return self.driver.execute_script("return document.activeElement && document.activeElement.id")

    def checked(self, name):
        return self.element(name).get_attribute("aria-checked") == "true"

    def enabled(self, name):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "return !(e.disabled || e.getAttribute('aria-disabled') === 'true');", name)

    def rows(self, name):
        return self.driver.execute_script(
            "return [...document.getElementById(arguments[0]).children].map(r => r.textContent);", name)

    # The window's scale on the screen: its picture's width over its own.
    SCALE_JS = ("const frame = document.querySelector('.tp-window');"
                "const scale = frame.getBoundingClientRect().width / frame.offsetWidth;")

    def rect(self, name):
        """The element's place relative to its parent's client area, and its size, in the
        window's own pixels (a window fitted to a small screen is drawn scaled)."""
        return self.driver.execute_script(self.SCALE_JS + """
            const e = document.getElementById(arguments[0]);
            const parent = e.parentElement.getBoundingClientRect();
            const r = e.getBoundingClientRect();
            return [Math.round((r.left - parent.left) / scale), Math.round((r.top - parent.top) / scale),
                    Math.round(r.width / scale), Math.round(r.height / scale)];""", name)

    def assert_layout(self, description, form_name, caption):
        """Every control at its described place and size on its parent; a label at least as wide
        as described, grown only as far as its caption needs; every caption wholly visible."""
        form = description[form_name][2]
        outer, client, shown_caption = self.window_geometry()
        self.assertEqual(outer, [int(form["width"]), int(form["height"])])
        self.assertEqual(client, [int(form["width"]) - 2 * FRAME_BORDER,
                                  int(form["height"]) - 2 * FRAME_BORDER - TITLE_HEIGHT])
        self.assertEqual(shown_caption, caption)
        for name, (kind, _, properties) in description.items():
            if kind in (description[form_name][0], "TSuperPosition"):
                continue
            with self.subTest(name):
                stated = [int(properties[k]) for k in ("left", "top", "width", "height")]
                left, top, width, height = self.rect(name)
                if kind == "TLabel":
                    needed = self.driver.execute_script(
                        self.SCALE_JS + "const r = document.createRange();"
                        "r.selectNodeContents(document.getElementById(arguments[0]));"
                        "return Math.round(r.getBoundingClientRect().width / scale);", name)
                    self.assertEqual([left, top, height], [stated[0], stated[1], stated[3]])
                    self.assertEqual(width, max(stated[2], needed))
                else:
                    self.assertEqual([left, top, width, height], stated)
                if kind in ("TLabel", "TButton", "TCheckBox"):
                    clipped = self.driver.execute_script(
                        "const e = document.getElementById(arguments[0]);"
                        "const t = e.querySelector('.tp-checktext') || e;"
                        "return t.scrollWidth > t.clientWidth || e.scrollWidth > e.clientWidth;", name)
                    self.assertFalse(clipped, f"the caption of {name} is cut off")

    def window_geometry(self):
        """The outer frame's size, the client area's size (in the window's own pixels) and the
        caption in the title bar."""
        return self.driver.execute_script(self.SCALE_JS + """
            const outer = frame.getBoundingClientRect();
            const client = document.querySelector('.tp-client').getBoundingClientRect();
            return [[Math.round(outer.width / scale), Math.round(outer.height / scale)],
                    [Math.round(client.width / scale), Math.round(client.height / scale)],
                    document.querySelector('.tp-window > .tp-titlebar').textContent];""")

    def error_box(self, timeout=10):
        """The open error box as the user sees it: caption, text, icon, buttons, modal."""
        WebDriverWait(self.driver, timeout).until(
            lambda d: d.execute_script("return !!document.querySelector('dialog[open]')"))
        return self.driver.execute_script("""
            const box = document.querySelector('dialog[open]');
            return {caption: box.querySelector('.tp-titlebar').textContent,
                    text: box.querySelector('.tp-errortext').textContent,
                    markup: box.querySelector('.tp-errortext').children.length,
                    stopIcon: !!box.querySelector('svg.tp-stopicon'),
                    buttons: [...box.querySelectorAll('button')].map(b => b.textContent),
                    modal: box.matches(':modal'),
                    focused: document.activeElement.textContent,
                    role: box.getAttribute('role')};""")

    def error_box_places(self):
        """The open error box's and its OK button's rectangles and the viewport's, each as
        [left, top, right, bottom] in CSS pixels."""
        return self.driver.execute_script("""
            const box = document.querySelector('dialog[open]');
            const place = (r) => [r.left, r.top, r.right, r.bottom];
            return [place(box.getBoundingClientRect()), place(box.querySelector('button').getBoundingClientRect()),
                    [0, 0, document.documentElement.clientWidth, document.documentElement.clientHeight]];""")

    def box_open(self):
        return self.driver.execute_script("return !!document.querySelector('dialog[open]')")

    def close_box(self, how="click"):
        """Confirms the error box with the mouse on OK, or with Enter or Space."""
        if how == "click":
            button = self.driver.find_element(By.CSS_SELECTOR, "dialog[open] button")
            if self.device:
                self.tap(button)
            else:
                ActionChains(self.driver).move_to_element(button).click().perform()
        else:
            ActionChains(self.driver).send_keys(Keys.ENTER if how == "enter" else Keys.SPACE).perform()
        WebDriverWait(self.driver, 10).until(lambda d: not self.box_open())

    # What a screen reader and the network see.

    def accessibility_tree(self):
        """Chromium's accessibility tree: (role, name) -> node, for every node not ignored."""
        tree = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        nodes = []
        for node in tree:
            if node.get("ignored"):
                continue
            properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            texts = [n for n in tree if n.get("parentId") == node["nodeId"] and not n.get("ignored")]
            nodes.append({"text": "".join(t.get("name", {}).get("value", "") for t in texts
                                          if t.get("role", {}).get("value") == "StaticText"),
                          "role": node.get("role", {}).get("value"), "name": node.get("name", {}).get("value", ""),
                          "description": node.get("description", {}).get("value", ""),
                          "properties": properties, "id": node.get("nodeId"),
                          "children": node.get("childIds", []), "parent": node.get("parentId")})
        return nodes

    def requests(self):
        """Every request the page made since the last call, as the network log saw it (data:
        addresses, which the page resolves from its own text, left out)."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                url = message["params"]["request"]["url"]
                if not url.startswith("data:"):
                    urls.append(url)
        return urls


def copied_page(page, name):
    """A copy of the page under another file name, in a folder of its own."""
    folder = Path(tempfile.mkdtemp(prefix="tp-web-"))
    target = folder / name
    shutil.copyfile(PAGES / page, target)
    return target


def dice_sums():
    return [a + b + c for a in range(1, 7) for b in range(1, 7) for c in range(1, 7)]


def draws(seed, count, entries):
    """The program's generator: the entries drawn, and the seed afterwards."""
    drawn = []
    for _ in range(count):
        seed = (seed * 134775813 + 1) % 2**32
        drawn.append(entries[(seed * len(entries)) >> 32])
    return drawn, seed


def ms_since_midnight_utc(epoch_ms):
    return epoch_ms % 86_400_000


__all__ = ["BACKTAB", "PageTest", "PAGES", "PHONE", "PHONE_ACROSS", "TABLET", "ROOT",
           "FRAME_BORDER", "TITLE_HEIGHT", "Keys", "copied_page", "dice_sums",
           "draws", "read_description", "start_chromium", "ms_since_midnight_utc", "re", "WebDriverException"]
