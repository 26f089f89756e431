#!/usr/bin/python3
"""Pastes a spreadsheet's single cell into the count and length fields through
the real X11 clipboard: xclip puts the text on the clipboard (or the primary
selection) as a spreadsheet does, and xdotool pastes it with the keys, the
context menu and the middle button, on a private virtual display (Xvfb).

Usage: paste_test.py PROGRAM
Exit status: 0 passed, 1 failed, 77 when Xvfb, xclip or xdotool is missing.

The cases walk to the fields with Tab and Shift+Tab, as a keyboard user
does; a field's text is read back by selecting it with Home, Shift+End,
which puts it on the primary selection. After a failed case the program is
started afresh.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
# Tab presses from the page's tab bar, in the window's focus order.
TABS_TO = {"cbKol1": 2, "eLen1": 3, "eM1": 17}
# Where the fields are inside the window, at the right end of their text
# area: the page's origin (the tab widget at 8,8 and its tab bar) plus the
# panel at 12,14 and the field's own place.
PAGE_ORIGIN = (10, 34)
# The count's list button takes the right 18 pixels of its 49.
RIGHT_END = {"cbKol1": (12 + 72 + 24, 14 + 32 + 10), "eLen1": (12 + 128 + 58, 14 + 32 + 10)}

# One group of 3 mm bars (0.071 cm2, 0.052 kg/m): 12 bars 1000 mm long,
# or one bar 6000 mm long.
VALUE = {"cbKol1": ("12", "0.624"), "eLen1": ("6000", "0.312")}
CELLS = {"LF": "\n", "CR LF": "\r\n", "tab": "\t"}


def run(*args, **kwargs):
    return subprocess.run(args, check=True, timeout=10, **kwargs)


class Display:
    """A private Xvfb and the helpers that drive it."""

    def __init__(self, work):
        self.work = work
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=[write], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.env = {"PATH": os.environ["PATH"], "HOME": work, "DISPLAY": ":" + number,
                    "LANG": "en_US.UTF-8", "QT_QPA_PLATFORM": "xcb"}
        self.clip = None

    def close(self):
        self.stop_clip()
        stop(self.xvfb)

    def tool(self, *args, capture=False):
        result = run(*args, env=self.env, capture_output=capture, text=capture)
        return result.stdout if capture else None

    def keys(self, *names):
        if names:
            self.tool("xdotool", "key", "--delay", "8", *names)
            time.sleep(0.05)

    def offer(self, text, selection):
        """Owns the clipboard or the primary selection with `text`, as a
        spreadsheet does after a copy, until the next offer."""
        self.stop_clip()
        self.clip = subprocess.Popen(["xclip", "-quiet", "-selection", selection, "-i"],
                                     stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, env=self.env)
        self.clip.stdin.write(text.encode())
        self.clip.stdin.close()
        time.sleep(0.2)

    def stop_clip(self):
        if self.clip is not None:
            stop(self.clip)
            self.clip = None


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=3)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Window:
    """The program started afresh, its window found and focused."""

    def __init__(self, display, program):
        self.d = display
        self.process = subprocess.Popen([program], env=display.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = display.tool("xdotool", "search", "--sync", "--onlyvisible", "--pid",
                             str(self.process.pid), capture=True).split()
        self.id = found[-1]
        display.tool("xdotool", "windowfocus", "--sync", self.id)
        time.sleep(0.3)
        self.at = 0  # the focus, in Tab presses from the tab bar

    def close(self):
        stop(self.process)

    def focus(self, field):
        steps = TABS_TO[field] - self.at
        self.d.keys(*(["Tab"] * steps if steps > 0 else ["shift+Tab"] * -steps))
        self.at = TABS_TO[field]

    def read(self, field):
        """The field's text: focused, selected with the keys, and read from
        the primary selection."""
        self.focus(field)
        self.d.keys("Home", "shift+End")
        return self.d.tool("xclip", "-o", "-selection", "primary", capture=True)

    def windows(self):
        """How many windows of the program are shown: the main window and
        any popup menu."""
        return len(self.d.tool("xdotool", "search", "--onlyvisible", "--pid",
                               str(self.process.pid), capture=True).split())

    def wait_for_windows(self, count):
        deadline = time.monotonic() + 5
        while self.windows() != count and time.monotonic() < deadline:
            time.sleep(0.05)

    def menu_paste(self):
        """Opens the field's menu with the menu key and picks Paste by its
        letter, once the menu is shown (a slow program, as under the
        sanitizers, would otherwise take the letter as typed), and waits
        until it has closed."""
        shown = self.windows()
        self.d.keys("Menu")
        self.wait_for_windows(shown + 1)
        self.d.keys("p")
        self.wait_for_windows(shown)

    def middle_click(self, field):
        x, y = RIGHT_END[field]
        # Without --sync, which waits for a move that does not come when the
        # pointer is there already.
        self.d.tool("xdotool", "mousemove", "--window", self.id, str(PAGE_ORIGIN[0] + x),
                    str(PAGE_ORIGIN[1] + y))
        time.sleep(0.2)
        self.d.tool("xdotool", "click", "2")
        time.sleep(0.3)


# How each way pastes: the selection it takes the text from, and whether it
# replaces the field's selected text or inserts at the click.
WAYS = {
    "Shift+Insert": ("clipboard", lambda w, f: w.d.keys("shift+Insert")),
    "Ctrl+Shift+Insert": ("primary", lambda w, f: w.d.keys("ctrl+shift+Insert")),
    "context menu": ("clipboard", lambda w, f: w.menu_paste()),
    "middle button": ("primary", lambda w, f: w.middle_click(f)),
}


def case(w, field, way, cell):
    """Pastes the cell into a field holding "0" with the field's text
    selected, the other field of the row holding "0" for a count or "1" for
    a length; returns what went wrong, or None."""
    value, mass = VALUE[field]
    selection, paste = WAYS[way]
    w.focus("eLen1")
    w.d.keys("1", "0", "0", "0")  # over the text that Tab selected
    w.focus("cbKol1")
    w.d.keys("1" if field == "eLen1" else "0")
    if field == "eLen1":
        w.focus("eLen1")
        w.d.keys("0")
    w.d.keys("shift+Home")  # "0", selected
    w.d.offer(value + CELLS[cell], selection)
    paste(w, field)
    # The middle button inserts where it clicks, after the "0".
    want = ("0" if way == "middle button" else "") + value
    got, got_mass = w.read(field), w.read("eM1")
    if (got, got_mass) != (want, mass):
        return f"shows {got!r}, mass {got_mass!r}; expected {want!r}, mass {mass!r}"
    return None


def main():
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "xclip", "xdotool"):
        if shutil.which(tool) is None:
            print(f"skipped: {tool} is not installed")
            return SKIP
    failures = 0
    with tempfile.TemporaryDirectory(prefix="lorit-paste.") as work:
        try:
            display = Display(work)
        except RuntimeError as error:
            print(f"skipped: {error}")
            return SKIP
        w = None
        try:
            for way in WAYS:
                for field in VALUE:
                    for cell in CELLS:
                        name = f"{way}, {field}, {cell}"
                        try:
                            w = w or Window(display, program)
                            problem = case(w, field, way, cell)
                        except (subprocess.SubprocessError, OSError, IndexError) as error:
                            problem = f"could not drive the window: {error}"
                        print(f"FAIL {name}: {problem}" if problem else f"ok   {name}")
                        if problem:
                            failures += 1
                            w = w and w.close()
            # Ctrl+V types a control character, which the fields refuse.
            w = w or Window(display, program)
            before = w.read("eLen1")
            display.offer("6000\n", "clipboard")
            display.keys("ctrl+v")
            got = w.read("eLen1")
            ok = got == before
            print(("ok   " if ok else "FAIL ") + f"Ctrl+V pastes nothing: {before!r} stays {got!r}")
            failures += not ok
        finally:
            if w:
                w.close()
            display.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
