#!/usr/bin/python3
"""Pemrick's page (build-web/pemrick.html) at large sizes, in headless Chromium
with its accessibility tree on (--force-renderer-accessibility), as a screen
reader has it: the time from a real click to its answer shown, seen from
outside, and the tab's memory.

    bench/pemrick/run_page_bench.py [--repetitions=N]

For each of add, plus, Sort, Eindeutig and clear, at 10^6 and at 10^7 entries,
on a page opened afresh whose set is built as a user builds it (100,000
values pasted into the input field and "add", then "plus" with the ten values
1 ... 10, once or twice; "plus" itself from a tenth of the size), and "plus"
with 0 1 on a unique set of as many values (Eindeutig checked): the time
from the mouse's press on the button to the new count painted and read from
the accessibility tree (the click's "shown"), the program's own work in it
(the handler's time inside the page), and the page process's memory after
the step (its resident size).

    bench/pemrick/run_page_bench.py --sizes

builds the set of 100,000 entries (the page cleared, 1 ... 100,000 pasted and
"add"), presses "plus" with 1 ... 10 up to 10^7 entries, then "plus" with
1 2, which doubles the set, until an error box answers; it gives for each
click the entries, the time to shown and the memory; then closes the box,
checks that the set was kept and that "clear" and "add" still work, and gives
the memory after "clear". The table in README's browser section comes from
it.
"""
import pathlib
import statistics
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "bench"))
from chromiumprocesses import renderers  # noqa: E402
PAGE = ROOT / "build-web" / "pemrick.html"
TEN = " ".join(str(v) for v in range(1, 11))
PASTED = " ".join(str(v) for v in range(1, 100_001))

# The handler's own time, measured inside the page around its report to
# the program (keys.js, runBusy).
MEASURE_WORK = """
    const report = toolkitPage.report;
    toolkitPage.report = function (handle, code) {
        const start = performance.now();
        try { report.call(this, handle, code); } finally { window.tpWork = performance.now() - start; }
    };"""


def load():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def page_memory(driver):
    """The resident size and its peak of the largest page process, in MB."""
    best = (0, 0)
    for pid in renderers(driver):
        try:
            status = pathlib.Path(f"/proc/{pid}/status").read_text()
        except OSError:
            continue
        fields = dict(line.split(":", 1) for line in status.splitlines() if ":" in line)
        rss = int(fields["VmRSS"].split()[0]) // 1024
        peak = int(fields["VmHWM"].split()[0]) // 1024
        best = max(best, (rss, peak))
    return best


def start():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--force-renderer-accessibility", "--window-size=900,600"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_script_timeout(600)
    driver.execute_cdp_cmd("Accessibility.enable", {})
    return driver


def open_page(driver):
    driver.get(PAGE.as_uri())
    WebDriverWait(driver, 60).until(
        lambda d: d.execute_script("return !!document.querySelector('.tp-window:not(.tp-hidden)')"))
    driver.execute_script(MEASURE_WORK)


def count(driver):
    return driver.execute_script("return document.getElementById('Edit3').value")


def spoken_count(driver):
    """The count field's value as the accessibility tree gives it to a screen reader."""
    nodes = driver.execute_cdp_cmd("Accessibility.queryAXTree",
                                   {"accessibleName": "Anzahl", "role": "textbox",
                                    "backendNodeId": document_node(driver)})["nodes"]
    for node in nodes:
        if node.get("value"):
            return node["value"].get("value")
    return None


def document_node(driver):
    return driver.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["backendNodeId"]


def paste(driver, text):
    """Puts the text into the input field as a paste does: one input event."""
    driver.execute_script("""
        const field = document.getElementById('Edit1');
        field.focus();
        field.value = arguments[0];
        field.dispatchEvent(new InputEvent('input', {bubbles: true, inputType: 'insertFromPaste'}));""", text)


def click(driver, name, timeout=600):
    """A real click on the control, and the wait until its answer is shown: the
    window no longer busy, the next frame painted, and the count read from the
    accessibility tree equal to the one on the page (or an error box open).
    Returns the seconds from the press to then and the program's own work."""
    x, y = driver.execute_script("""
        const r = document.getElementById(arguments[0]).getBoundingClientRect();
        window.tpWork = null;
        return [r.left + r.width / 2, r.top + r.height / 2];""", name)
    began = time.perf_counter()
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const painted = () => requestAnimationFrame(() => requestAnimationFrame(() => done()));
        const wait = () => {
            if (document.documentElement.hasAttribute('data-busy') || window.tpWork === null)
                setTimeout(wait, 5);
            else
                painted();
        };
        wait();""")
    boxed = driver.execute_script("return !!document.querySelector('dialog[open]')")
    deadline = began + timeout
    while not boxed and spoken_count(driver) != count(driver):
        if time.perf_counter() > deadline:
            raise TimeoutError(f"{name}: the accessibility tree never showed the count")
        time.sleep(0.005)
    return time.perf_counter() - began, driver.execute_script("return window.tpWork") / 1000


def built(driver, entries, unique=False):
    """The set of `entries` (10^5, 10^6, 10^7) built as a user builds it; unique,
    the values 1 ... `entries`, each once ("plus" with 0, 100000, 200000 ...),
    with Eindeutig checked."""
    if unique:
        click(driver, "Button2")
    paste(driver, PASTED)
    click(driver, "Button1")
    if unique:
        click(driver, "CheckBox1")
    while int(count(driver)) < entries:
        size = int(count(driver))
        paste(driver, " ".join(str(size * i) for i in range(10)) if unique else TEN)
        click(driver, "Button4")


# Each action: (its name, the size its set is built to, the button, the text
# pasted first, whether the set is unique).
ACTIONS = [
    ("add", 1, "Button1", "7", False),
    ("plus", 10, "Button4", TEN, False),
    ("plus uniq", 1, "Button4", "0 1", True),
    ("Sort", 1, "Button3", None, False),
    ("Eindeutig", 1, "CheckBox1", None, False),
    ("clear", 1, "Button2", None, False),
]


def actions(repetitions):
    driver = start()
    try:
        print(f"headless Chromium {driver.capabilities.get('browserVersion', '?')}, "
              "accessibility tree on; load before:", load())
        print(f"{'action':<10} {'entries before → after':>22} {'shown s (median)':>17} {'all':>24} "
              f"{'own work s':>10} {'tab MB':>7} {'peak MB':>8}")
        for entries in (10**6, 10**7):
            for action, tenth, button, typed, unique in ACTIONS:
                times, works, memory = [], [], (0, 0)
                for _ in range(repetitions):
                    open_page(driver)
                    built(driver, entries // tenth, unique)
                    before = count(driver)
                    if typed:
                        paste(driver, typed)
                    seconds, work = click(driver, button)
                    times.append(seconds)
                    works.append(work)
                    memory = page_memory(driver)
                shown = " ".join(f"{t:.2f}" for t in times)
                sizes = f"{before} → {count(driver)}"
                print(f"{action:<10} {sizes:>22} {statistics.median(times):>17.2f} {shown:>24} "
                      f"{statistics.median(works):>10.2f} {memory[0]:>7} {memory[1]:>8}", flush=True)
        print("load after:", load())
    finally:
        driver.quit()


def sizes():
    driver = start()
    try:
        print(f"headless Chromium {driver.capabilities.get('browserVersion', '?')}, "
              "accessibility tree on; load before:", load())
        open_page(driver)
        click(driver, "Button2")
        paste(driver, PASTED)
        print(f"{'click':<10} {'entries':>12} {'shown s':>8} {'own work s':>10} {'tab MB':>7} {'peak MB':>8}")
        button, typed = "Button1", PASTED
        while True:
            before = count(driver)
            if typed != PASTED:
                paste(driver, typed)
            seconds, work = click(driver, button)
            rss, peak = page_memory(driver)
            box = driver.execute_script(
                "const b = document.querySelector('dialog[open] .tp-errortext'); return b && b.textContent")
            action = "add" if button == "Button1" else "plus " + ("1 … 10" if typed == TEN else typed)
            print(f"{action:<10} {count(driver):>12} "
                  f"{seconds:>8.2f} {work:>10.2f} {rss:>7} {peak:>8}"
                  + (f"  error box: {box}" if box else ""), flush=True)
            if box:
                break
            button, typed = "Button4", TEN if int(count(driver)) < 10**7 else "1 2"
        driver.execute_script("document.querySelector('dialog[open] button').click()")
        kept = count(driver) == before
        beginning = driver.execute_script("return document.getElementById('Edit2').value.length")
        seconds, _ = click(driver, "Button2")
        cleared, (rss, peak) = count(driver), page_memory(driver)
        paste(driver, "4 5")
        click(driver, "Button1")
        print(f"set kept: {kept} ({before} entries, the contents field {beginning} characters); "
              f"after clear: {cleared} ({seconds:.2f} s, tab {rss} MB), after add 4 5: {count(driver)} "
              f"{driver.execute_script('return document.getElementById(arguments[0]).value', 'Edit2')!r}")
        print("load after:", load())
    finally:
        driver.quit()


def main():
    if not PAGE.exists():
        sys.exit(f"{PAGE} is missing: build it with scripts/build-web.sh")
    arguments = sys.argv[1:]
    if arguments == ["--sizes"]:
        sizes()
        return
    repetitions = 3
    for a in arguments:
        if a.startswith("--repetitions="):
            repetitions = int(a.split("=", 1)[1])
    actions(repetitions)


if __name__ == "__main__":
    main()
