"""The page processes of a Chromium that Selenium started, found in /proc:
the benchmarks that run in the browser read their processor time and memory."""
import pathlib


def descendants(pid):
    """The processes started by pid, and theirs, from /proc."""
    children = {}
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                parent = int((entry / "stat").read_text().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry.name))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def renderers(driver):
    """The ids of the page (renderer) processes of the driver's Chromium."""
    found = []
    for pid in descendants(driver.service.process.pid):
        try:
            if b"--type=renderer" in pathlib.Path(f"/proc/{pid}/cmdline").read_bytes():
                found.append(pid)
        except OSError:
            continue
    return found
