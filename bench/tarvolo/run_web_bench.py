#!/usr/bin/python3
"""Runs the browser build's batch throw benchmark (build-web/bench/tarvolo/
tarvolo_web_bench.js, made by scripts/build-web.sh) in headless Chromium,
on a page of its own opened from file://, and under node: the plain loop
against the SIMD128 kernel, each in the same process, from the same seed.
Prints both outputs and the machine's load before and after.

    bench/tarvolo/run_web_bench.py [COUNT] [--benchmark_repetitions=N]

With --processor-time first, it measures instead the processor time that the
page's process spends on each benchmark in Chromium, which leaves out the
waits for a core that the other work on a shared machine causes (not the
slowdown from sharing the core's caches and units with it): each
benchmark alone, on a page with one iteration and on a page with N + 1
(N = 3 unless given), the difference divided by N. (The first iteration is
left out so: the browser runs it in its quickly compiled code.)

    bench/tarvolo/run_web_bench.py --processor-time [COUNT] [--benchmark_repetitions=N]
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
sys.path.insert(0, str(ROOT / "bench"))
from chromiumprocesses import renderers  # noqa: E402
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


def renderer_seconds(driver):
    """The processor time, user and system, of the busiest page process."""
    busiest = 0.0
    for pid in renderers(driver):
        try:
            fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        busiest = max(busiest, (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK"))
    return busiest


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
        in_chromium.seconds = renderer_seconds(driver)
        return version, driver.find_element("id", "out").text
    finally:
        driver.quit()


def processor_time(arguments):
    repetitions = 3
    for a in arguments:
        if a.startswith("--benchmark_repetitions="):
            repetitions = int(a.split("=", 1)[1])
    rest = [a for a in arguments if not a.startswith("--benchmark_repetitions=")]
    print("load before:", *load())
    per_iteration = {}
    for name in ("PlainLoopInlined", "WASM"):
        seconds = []
        for iterations in (1, repetitions + 1):
            version, text = in_chromium(rest + [f"--benchmark_filter={name}",
                                                f"--benchmark_repetitions={iterations}"])
            seconds.append(in_chromium.seconds)
            print(text.split("\n", 1)[1])
        per_iteration[name] = (seconds[1] - seconds[0]) / repetitions
        print(f"{name}: {per_iteration[name] * 1e3:.0f} ms of processor time per iteration")
        print("load:", *load())
    print(f"== headless Chromium {version}: the kernel takes "
          f"{per_iteration['PlainLoopInlined'] / per_iteration['WASM']:.2f} times less processor time")
    print("load after:", *load())


def main():
    arguments = sys.argv[1:]
    if not BENCH.exists():
        sys.exit(f"{BENCH} is missing: build it with scripts/build-web.sh")
    if arguments[:1] == ["--processor-time"]:
        processor_time(arguments[1:])
        return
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
