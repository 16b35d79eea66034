"""Takes a picture of a program's window with the frame its window manager
draws around it (title bar with the caption, border), as a user sees it on a
desktop. Runs inside an X session that has a window manager, for example:

    /usr/bin/python3 tests/packaging/desktop_session.py screen --size 1024x768 sh -c \
        'openbox & sleep 1; /usr/bin/python3 docs/framed_window.py build/pemrick/pemrick Form1 docs/pemrick.png'
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "packaging"))
from desktop_session import wait_for, write_png  # noqa: E402
from Xlib import X, display as xdisplay  # noqa: E402


def find_client(screen, caption):
    def walk(window):
        for child in window.query_tree().children:
            if child.get_wm_name() == caption and child.get_attributes().map_state == X.IsViewable:
                return child
            found = walk(child)
            if found:
                return found
        return None
    return walk(screen.screen().root)


def frame_of(screen, window):
    root = screen.screen().root
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent


def main(program, caption, path):
    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    child = subprocess.Popen([program], env=env, stderr=subprocess.DEVNULL)
    try:
        screen = xdisplay.Display()
        client = wait_for(f"window {caption}", lambda: find_client(screen, caption))
        time.sleep(1.5)  # let the window manager frame it and the program paint
        frame = frame_of(screen, client)
        g = frame.get_geometry()
        image = screen.screen().root.get_image(g.x, g.y, g.width, g.height, X.ZPixmap, 0xFFFFFFFF)
        pixels = image.data
        rows = bytearray()
        for y in range(g.height):
            row = pixels[y * g.width * 4:(y + 1) * g.width * 4]
            rgb = bytearray(g.width * 3)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::4], row[1::4], row[0::4]
            rows += b"\0" + rgb
        write_png(path, g.width, g.height, bytes(rows))
        print(f"{path}: {caption} with its frame, {g.width} x {g.height} at {g.x}, {g.y}")
    finally:
        child.terminate()
        child.wait()


if __name__ == "__main__":
    main(*sys.argv[1:4])
