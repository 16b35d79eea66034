#!/usr/bin/python3
"""Runs the browser build's batch throw benchmark (build-web/bench/tarvolo/
tarvolo_web_bench.js, made by scripts/build-web.sh) in headless Chromium,
on a page of its own opened from file://, and under node: the plain loop
against the SIMD128 kernel, each in the same process, from the same seed.
Prints both outputs and the machine's load before and after.

    bench/tarvolo/run_web_bench.py [COUNT] [--benchmark_repetitions=N]
"""
import json
import os
import pathlib
import subprocess
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

ROOT = pathlib.Path(__file__).resolve().parents[2]
BENCH = ROOT / "build-web" / "bench" / "tarvolo" / "tarvolo_web_bench.js"

PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>running</title></head>
<body><pre id="out"></pre>
<script>
var Module = {
  arguments: %s,
  print: function (text) { document.getElementById("out").textContent += text + "\\n"; },
  printErr: function (text) { document.getElementById("out").textContent += text + "\\n"; },
  postRun: [function () { document.title = "done"; }],
  onAbort: function () { document.title = "done"; }
};
</script>
<script src="tarvolo_web_bench.js"></script>
</body></html>
"""


def load():
    with open("/proc/loadavg") as f:
        return f.read().split()[:3]


def in_chromium(arguments):
    page = BENCH.parent / "tarvolo_web_bench.html"
    page.write_text(PAGE % json.dumps(arguments))
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage"):
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.set_page_load_timeout(900)
        driver.get(page.as_uri())
        WebDriverWait(driver, 900).until(lambda d: d.title == "done")
        version = driver.capabilities.get("browserVersion", "?")
        return version, driver.find_element("id", "out").text
    finally:
        driver.quit()


def main():
    arguments = sys.argv[1:]
    if not BENCH.exists():
        sys.exit(f"{BENCH} is missing: build it with scripts/build-web.sh")
    print("load before:", *load())
    version, text = in_chromium(arguments)
    print(f"== headless Chromium {version}\n{text}")
    print("load:", *load())
    node = subprocess.run(["node", str(BENCH), *arguments], capture_output=True, text=True)
    print(f"== node {subprocess.run(['node', '--version'], capture_output=True, text=True).stdout.strip()}")
    print(node.stdout, end="")
    print("load after:", *load())
    ok = all("same=1" in out for out in (text, node.stdout))
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
