#!/usr/bin/env python3
"""Finishes a program's page as the linker wrote it: puts the style and the
dialog font inside and seals the page with a Content-Security-Policy that
allows exactly its own inline script and style, its WebAssembly and the font
it carries, and no request to anywhere.

    finishpage.py LINKED.html page.css FONT.woff TITLE OUT.html
"""

import base64
import hashlib
import re
import sys


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def main(linked, css, font, title, out):
    page = open(linked, encoding="utf-8").read()
    font_data = base64.b64encode(open(font, "rb").read()).decode()
    style = ("@font-face { font-family: 'TP Dialog'; font-style: normal; font-weight: 400; "
             "src: url(data:font/woff;base64," + font_data + ") format('woff'); }\n"
             + open(css, encoding="utf-8").read())
    page = page.replace("@STYLE@", style, 1).replace("@TITLE@", title, 1)
    scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
    styles = re.findall(r"<style>(.*?)</style>", page, re.S)
    if not scripts or re.search(r"<script[^>]*\bsrc=", page):
        sys.exit(f"{linked}: expected the script inline and nothing loaded from outside")
    policy = "; ".join([
        "default-src 'none'",
        "script-src " + " ".join(digest(s) for s in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + " ".join(digest(s) for s in styles),
        "font-src data:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = page.replace("@POLICY@", policy, 1)
    with open(out, "w", encoding="utf-8") as f:
        f.write(page)


if __name__ == "__main__":
    if len(sys.argv) != 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
