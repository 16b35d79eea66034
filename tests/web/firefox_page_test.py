"""Both pages in Firefox ESR, headless: each opens from file:// and draws its
window (the title bar's dark blue and the caption are in the screenshot only
when the page's script and WebAssembly ran under the page's policy)."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import zlib
from pathlib import Path

from pagedriver import PAGES

FIREFOX = os.environ.get("TP_FIREFOX", "/usr/bin/firefox-esr")
TITLE_BAR_BLUE = (0x0A, 0x24, 0x6A)


def png_pixels(path, max_rows):
    """The first rows of an 8-bit RGB or RGBA PNG as lists of (r, g, b)."""
    data = Path(path).read_bytes()
    position, chunks = 8, {}
    width = height = channels = None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA picture"
            channels = 3 if colour == 2 else 4
        chunks.setdefault(kind, []).append(body)
        position += length + 12
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(min(height, max_rows)):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append([tuple(row[x * channels:x * channels + 3]) for x in range(width)])
        previous = row
    return rows


@unittest.skipUnless(Path(FIREFOX).exists(), "Firefox ESR is not installed")
class PagesInFirefox(unittest.TestCase):
    def test_each_page_opens_and_draws_its_window(self):
        for page in ("tarvolo.html", "pemrick.html"):
            with self.subTest(page):
                folder = Path(tempfile.mkdtemp(prefix="tp-firefox-"))
                try:
                    profile = folder / "profile"
                    profile.mkdir()
                    shot = folder / "shot.png"
                    subprocess.run([FIREFOX, "--headless", "--no-remote", "-profile", str(profile),
                                    "--window-size=900,600", "--screenshot", str(shot), (PAGES / page).as_uri()],
                                   check=True, timeout=120, capture_output=True)
                    rows = png_pixels(shot, 30)
                    # The title bar runs along the window's top, a few pixels below the page's margin.
                    title_bar = rows[24][20:40]
                    self.assertIn(TITLE_BAR_BLUE, title_bar)
                finally:
                    shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    unittest.main()
