"""Tarvolo on the virtual screen that xvfb-run provides (DISPLAY set).

    tarvolo_session.py PROGRAM

starts the program, waits for its window "Form2", closes it as a window
manager's close button does, and fails unless the program then ends by itself
with exit code 0. Finding and closing windows is the private desktop's of
tests/packaging/desktop_session.py; here it works on xvfb-run's screen.
"""

import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import desktop_session  # noqa: E402
from Xlib import display as xdisplay  # noqa: E402

CAPTION = "Form2"


class XvfbRunScreen(desktop_session.VirtualScreen):
    """The screen xvfb-run started: its DISPLAY, no server of our own."""

    def __enter__(self):
        self.name = os.environ["DISPLAY"]
        self.x = xdisplay.Display(self.name)
        self.runtime_dir = tempfile.mkdtemp(prefix="tarvolo-session-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime_dir
        return self

    def __exit__(self, *exc):
        self.stop_programs()
        self.x.close()
        shutil.rmtree(self.runtime_dir, ignore_errors=True)
        return False


def run(program_path):
    with XvfbRunScreen() as screen:
        program = screen.start([program_path])
        window = screen.find_window(CAPTION, program)
        print(f"{program_path}: window {CAPTION!r} is shown")
        return desktop_session.close_and_expect_exit(screen, window, program, program_path)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: tarvolo_session.py PROGRAM")
    sys.exit(run(sys.argv[1]))
