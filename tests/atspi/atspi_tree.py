"""Reading a running program through AT-SPI, as a screen reader does, and
driving it with xdotool: small helpers shared by the window checks.

Every wait here is bounded; nothing waits on the program forever.
"""
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

# Exit code for "the accessibility bus or registry is not usable here":
# an environment problem, reported to ctest as a skip, not as a failure.
SKIP = 77

POLL = 0.05


class EnvironmentProblem(Exception):
    """The desktop or the registry cannot be reached."""


def find_application(pid, timeout):
    """The application object of process `pid` on the AT-SPI desktop, once it
    has registered; None when it does not appear within `timeout` seconds."""
    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # GLib errors when the registry is not there
        raise EnvironmentProblem(f"no AT-SPI desktop: {error}") from error
    if desktop is None:
        raise EnvironmentProblem("no AT-SPI desktop")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid:
                    # Read everything fresh: the checks follow live changes.
                    app.set_cache_mask(Atspi.Cache.NONE)
                    return app
            except gi.repository.GLib.GError:
                continue
        time.sleep(0.2)
    return None


def role(obj):
    return obj.getRoleName()


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def text_of(obj):
    """The text a screen reader reads from a field, or None without a text
    interface."""
    try:
        return obj.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def action_names(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do_action(obj, name):
    action = obj.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            return action.doAction(i)
    raise AssertionError(f"{role(obj)} {obj.name!r} has no action {name!r}")


def walk(obj, skip_lists=True):
    """Every object under `obj`, depth first. The entries of drop-down lists
    are left out unless asked for: they are many and never focused here."""
    yield obj
    if skip_lists and role(obj) == "list" and obj.parent is not None and \
            role(obj.parent) == "combo box":
        return
    for child in obj:
        if child is not None:
            yield from walk(child, skip_lists)


def combo_value(combo):
    """The entry a drop-down list shows, read the ways a screen reader may:
    an edit field inside it, its own text or value text, or the selected
    entry of its list. None when AT-SPI offers no way to read it."""
    for child in combo:
        if child is not None and role(child) == "text":
            return text_of(child)
    text = text_of(combo)
    if text:
        return text
    try:
        value_text = Atspi.Value.get_text(combo)
        if value_text:
            return value_text
    except Exception:  # no Value interface, or an older AT-SPI
        pass
    for child in combo:
        if child is None or role(child) != "list":
            continue
        try:
            selection = child.querySelection()
            if selection.nSelectedChildren > 0:
                return selection.getSelectedChild(0).name
        except NotImplementedError:
            pass
        for item in child:
            if item is not None and "selected" in states(item):
                return item.name
    return None


def wait_for(read, expected, timeout=5.0):
    """Polls `read()` until it returns `expected`; returns the last value."""
    deadline = time.monotonic() + timeout
    value = read()
    while value != expected and time.monotonic() < deadline:
        time.sleep(POLL)
        value = read()
    return value


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10,
                   stdin=subprocess.DEVNULL)


def keys(*names):
    """Presses keys one after another, as a person types them."""
    for name in names:
        xdotool("key", "--delay", "20", name)


def type_text(text):
    xdotool("type", "--delay", "20", text)


def click(obj):
    """A left click in the middle of the object, where AT-SPI says it is."""
    box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2),
            str(box.y + box.height // 2))
    xdotool("click", "1")


def focus_window(pid, timeout=10.0):
    """Gives the program's window the X input focus (there is no window
    manager to do it), so that typed keys reach it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
            capture_output=True, text=True, timeout=10,
            stdin=subprocess.DEVNULL).stdout.split()
        if found:
            xdotool("windowfocus", "--sync", found[-1])
            return True
        time.sleep(0.2)
    return False
