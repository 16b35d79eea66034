#!/usr/bin/env python3
"""Takes the pictures of both web pages that the README shows, at the device
scale factors 1 and 2, with the page test's own driver (headless Chromium,
German language): Pemrick as it starts, Tarvolo after one batch throw of 1000
and one single throw; and Tarvolo's whole screen on a phone held upright
(the page tests' phone in Chromium's mobile emulation, the throws by taps).

    /usr/bin/python3 docs/web_screenshots.py [PAGES]

PAGES is the folder with tarvolo.html and pemrick.html (build-web/ by default,
made by bash scripts/build-web.sh). Writes docs/web-<page>-1x.png and -2x.png,
and docs/web-tarvolo-phone.png.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tests" / "web"))

from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

import pagedriver  # noqa: E402

DOCS = Path(__file__).resolve().parent
# 12:34:56.789 UTC: the same throws on every run.
CLOCK_MS = 1797338096789


def shoot(driver, pages, page, scale, after=None):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": 720, "height": 420, "deviceScaleFactor": scale, "mobile": False})
    injected = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                      {"source": pagedriver.frozen_clock_script(CLOCK_MS)})["identifier"]
    driver.get((pages / page).as_uri())
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": injected})
    WebDriverWait(driver, 20).until(lambda d: d.execute_script("return !!document.querySelector('.tp-window')"))
    if after:
        after(driver)
    window = driver.find_element(By.CSS_SELECTOR, ".tp-window")
    target = DOCS / f"web-{Path(page).stem}-{scale}x.png"
    target.write_bytes(window.screenshot_as_png)
    print(target)


def throw_dice(driver):
    def click(name):
        ActionChains(driver).move_to_element(driver.find_element(By.ID, name)).click().perform()
        WebDriverWait(driver, 20).until(
            lambda d: d.execute_script("return !document.documentElement.hasAttribute('data-busy')"))
    click("Button2")
    click("Button1")


class Phone(pagedriver.PageTest):
    """The page test's driver on the phone: taps where the mouse clicks."""
    page = "tarvolo.html"
    device = pagedriver.PHONE


def shoot_phone(pages):
    pagedriver.PAGES = pages
    Phone.setUpClass()
    phone = Phone()
    try:
        phone.open(clock_ms=CLOCK_MS)
        phone.click("Button2")
        phone.click("Button1")
        target = DOCS / "web-tarvolo-phone.png"
        target.write_bytes(phone.driver.get_screenshot_as_png())
        print(target)
    finally:
        Phone.tearDownClass()


def main():
    pages = Path(sys.argv[1]) if len(sys.argv) > 1 else pagedriver.PAGES
    driver = pagedriver.start_chromium("de-DE")
    try:
        for scale in (1, 2):
            shoot(driver, pages, "pemrick.html", scale)
            shoot(driver, pages, "tarvolo.html", scale, throw_dice)
    finally:
        driver.quit()
    shoot_phone(pages)


if __name__ == "__main__":
    main()
