#!/usr/bin/python3
"""Reads the running window through AT-SPI as a screen reader does and drives
it from outside with the keyboard and the mouse (xdotool): names, roles,
descriptions and texts of every field on the three pages, the focus order,
switching pages, and results that follow typed input.

Usage: read_window.py --pid PID --separator , [--timeout 20]
Exit status: 0 all checks passed, 1 a check failed, 77 no usable AT-SPI.
"""
import argparse
import os
import sys
import time

import atspi_tree as at

TITLE = "Лорит 1.0"
# The web site host the program was built with; empty when it has none.
WEBSITE_HOST = os.environ.get("LORIT_WEBSITE_HOST", "")
PAGES = ["Арматурный калькулятор", "Характеристики бетона", "О программе"]
# The calculator's columns as a screen reader names them: units in words.
COLUMNS = ["Диаметр", "Количество", "Длина в миллиметрах", "Площадь в квадратных сантиметрах",
           "Масса в килограммах"]

# The ten labelled edits of the concrete page in focus order: accessible name
# (the caption's symbol with its unit in words), hint (the description), and
# the text shown at start for C8/10, grade "П1, П2", reinforced.
LABELLED_EDITS = [
    ("fck в мегапаскалях", "нормативное сопротивление бетона осевому сжатию", "8"),
    ("fctk,0.05 в мегапаскалях", "5% квантиль статического распределения прочности бетона на осевое "
     "растяжение", "0.85"),
    ("fctk,0.95 в мегапаскалях", "95% квантиль статического распределения прочности бетона на осевое "
     "растяжение", "1.55"),
    ("fcG,cube в мегапаскалях", "гарантированная прочность бетона", "10"),
    ("fcm в мегапаскалях", "прочность бетона на осевое сжатие, установленная для проектирования "
     "конструкций", "16"),
    ("fctm в мегапаскалях", "прочность бетона на осевое растяжение, установленная для проектирования "
     "конструкций", "1.2"),
    ("γc", "коэффициент безопасности по бетону", "1.5"),
    ("fcd в мегапаскалях", "расчетное сопротивление бетона сжатию", "5.33"),
    ("fctd в мегапаскалях", "расчетное сопротивление бетона растяжению", "0.57"),
    ("Ecm в гигапаскалях", "модуль упругости бетона", "24"),
]

ABOUT_TEXT = (
    "Программа \"Лорит\" включает в себя данные о нормативных и расчетных характеристиках "
    "тяжелых бетонов по СНБ 5.03.01 \"Бетонные и железобетонные конструкции\" и небольшой "
    "арматурный калькулятор. Данные по бетонам приводятся из таблиц 6.1 и 6.2 "
    "вышеуказанного норматива без учета примечаний к ним.")

# Faults of the program that are known and reported but not yet mended. A
# check tagged with one of these keys is shown as a known fault instead of
# failing the run; once it passes, the run fails until its key is removed, so
# this list always tells the truth.
KNOWN_FAULTS = {
}


def group(column, i):
    return f"{COLUMNS[column]}, группа {i}"


def total(column):
    return f"{COLUMNS[column]}, всего"


class Checks:
    def __init__(self, separator):
        self.separator = separator
        self.passed = 0
        self.failed = 0
        self.known = 0

    def number(self, text):
        """A number text as the program shows it, written here with a full
        stop for the decimal separator."""
        return text.replace(".", self.separator)

    def equal(self, what, actual, expected, fault=None):
        ok = actual == expected
        if fault is not None and fault in KNOWN_FAULTS:
            if ok:
                self.failed += 1
                print(f"FAIL  {what}: passes now; remove {fault!r} from KNOWN_FAULTS")
            else:
                self.known += 1
                print(f"known {what}: {actual!r}, should be {expected!r} "
                      f"({KNOWN_FAULTS[fault]})")
            return ok
        if ok:
            self.passed += 1
            print(f"ok    {what}: {actual!r}")
        else:
            self.failed += 1
            print(f"FAIL  {what}: {actual!r}, expected {expected!r}")
        return ok

    def true(self, what, condition, fault=None):
        return self.equal(what, bool(condition), True, fault)


class Window:
    """The program's accessible tree, looked up by name. The objects of the
    window live as long as it does, so they are gathered once; their states
    and texts are read afresh on every call."""

    CONTROLS = {"text", "combo box", "check box", "page tab", "link", "page tab list"}

    def __init__(self, app):
        self.app = app
        self.objects = [(o, o.name, at.role(o)) for o in at.walk(app)]

    def one(self, name, role_name=None):
        found = [o for o, n, r in self.objects
                 if n == name and (role_name is None or r == role_name)]
        if len(found) != 1:
            raise AssertionError(f"{len(found)} objects named {name!r} "
                                 f"with role {role_name or 'any'}")
        return found[0]

    def field_text(self, name):
        return at.text_of(self.one(name, "text"))

    def focused_name(self):
        """The name of the control with the keyboard focus. The tab of the
        page in front always carries the focused state, so a tab counts only
        while its tab row has the focus."""
        found = None
        for obj, name, role_name in self.objects:
            if role_name not in self.CONTROLS or "focused" not in at.states(obj):
                continue
            if role_name == "page tab" and "focused" not in at.states(obj.parent):
                continue
            found = name
        return found

    def tab(self, page):
        return self.one(page, "page tab")

    def showing(self, name, role_name=None):
        return "showing" in at.states(self.one(name, role_name))


def check_frame_and_pages(c, w):
    windows = [o for o in w.app if o is not None]
    c.equal("top-level windows", [o.name for o in windows], [TITLE])
    c.equal("window role", at.role(windows[0]), "frame", "window-role")
    c.equal("names of all frames", [n for _, n, r in w.objects if r == "frame"], [TITLE],
            "window-role")
    tabs = [o for o, _, r in w.objects if r == "page tab"]
    c.equal("page tabs", [o.name for o in tabs], PAGES)
    for t in tabs:
        c.true(f"page tab {t.name!r} can be pressed", "Press" in at.action_names(t))


def check_calculator_start(c, w):
    zero = c.number("0.000")
    for i in range(1, 6):
        diameter = w.one(group(0, i), "combo box")
        c.equal(f"entry shown by {diameter.name!r}", at.combo_value(diameter), "3",
                "combo-value")
        count = w.one(group(1, i), "combo box")
        c.true(f"{count.name!r} is an editable combo box", "editable" in at.states(count))
        inner = [o for o in count if o is not None and at.role(o) == "text"]
        c.equal(f"edit field inside {count.name!r}", [o.name for o in inner], [count.name])
        c.equal(f"text of {count.name!r}", at.combo_value(count), "0")
        for column, expected in ((2, "1000"), (3, zero), (4, zero)):
            c.equal(f"text of {group(column, i)!r}", w.field_text(group(column, i)), expected)
    for column in (3, 4):
        c.equal(f"text of {total(column)!r}", w.field_text(total(column)), zero)
    # A group's inputs carry its results as their description, so that they
    # are heard without leaving the row; the results themselves carry none.
    results = f"{COLUMNS[3]} {zero}, {COLUMNS[4].lower()} {zero}"
    for i in range(1, 6):
        for column in range(5):
            name = group(column, i)
            for obj in [o for o, n, _ in w.objects if n == name]:
                c.equal(f"description of {at.role(obj)} {name!r}", obj.description,
                        results if column < 3 else "")
    for name in (total(3), total(4)):
        c.equal(f"description of {name!r}", w.one(name, "text").description, "")


def check_concrete_start(c, w):
    beton = w.one("Класс бетона", "combo box")
    plastic = w.one("Марка по удобоукладываемости", "combo box")
    c.equal("entry shown by 'Класс бетона'", at.combo_value(beton), "C8/10", "combo-value")
    c.equal("entry shown by 'Марка по удобоукладываемости'", at.combo_value(plastic),
            "П1, П2", "combo-value")
    arm = w.one("Железобетон", "check box")
    c.true("'Железобетон' is checked", "checked" in at.states(arm))
    for name, hint, shown in LABELLED_EDITS:
        edit = w.one(name, "text")
        c.equal(f"description of {name!r}", edit.description, hint)
        c.equal(f"text of {name!r}", at.text_of(edit), c.number(shown))


def check_about(c, w):
    image = w.one("Эмблема программы")
    c.equal("role of the emblem", at.role(image), "image")
    links = [o for o, n, r in w.objects if n == "Сайт программы"]
    if WEBSITE_HOST:
        c.equal("site links", len(links), 1)
        c.equal("role of the site link", at.role(links[0]), "link")
        c.true("the site link can be pressed", "Press" in at.action_names(links[0]))
    else:
        # No site: the blank link is hidden and has nothing to press.
        for link in links:
            c.true("the blank site link is hidden", "visible" not in at.states(link))
            c.true("the blank site link offers no press", "Press" not in at.action_names(link))
    c.equal("role of the About text", at.role(w.one(ABOUT_TEXT)), "label")


def check_calculator_typing(c, w):
    """Typing into the first group, as a person at the keyboard does."""
    count = [o for o in w.one(group(1, 1), "combo box") if at.role(o) == "text"][0]
    count.queryComponent().grabFocus()
    c.equal("focus after grabFocus on the count field",
            at.wait_for(w.focused_name, group(1, 1)), group(1, 1))
    at.keys("Home", "shift+End")
    at.type_text("7")
    # Part data: a 3 mm bar is 0.071 cm2 and 0.052 kg/m; 7 bars of 1000 mm.
    for name, expected in ((group(3, 1), "0.497"), (group(4, 1), "0.364"),
                           (total(3), "0.497"), (total(4), "0.364")):
        c.equal(f"{name!r} after typing 7",
                at.wait_for(lambda: w.field_text(name), c.number(expected)), c.number(expected))
    c.equal("count after typing 7", at.text_of(count), "7")
    # A letter is refused, the digit after it is taken: 71 bars.
    at.type_text("a1")
    c.equal("count after typing a1", at.wait_for(lambda: at.text_of(count), "71"), "71")
    c.equal("area after 71 bars",
            at.wait_for(lambda: w.field_text(group(3, 1)), c.number("5.041")), c.number("5.041"))
    c.equal("mass after 71 bars", w.field_text(group(4, 1)), c.number("3.692"))

    at.keys("Tab")
    c.equal("Tab from the count", at.wait_for(w.focused_name, group(2, 1)), group(2, 1))
    at.keys("Home", "shift+End")
    at.type_text("2500")
    c.equal("mass of 71 bars of 2500 mm",
            at.wait_for(lambda: w.field_text(group(4, 1)), c.number("9.230")), c.number("9.230"))

    at.keys("shift+Tab", "shift+Tab")
    c.equal("Shift+Tab twice", at.wait_for(w.focused_name, group(0, 1)), group(0, 1))
    at.keys("Down")  # the next diameter, 4 mm: 0.126 cm2, 0.092 kg/m
    c.equal("area after choosing 4 mm",
            at.wait_for(lambda: w.field_text(group(3, 1)), c.number("8.946")), c.number("8.946"))
    c.equal("mass after choosing 4 mm", w.field_text(group(4, 1)), c.number("16.330"))
    c.equal("entry shown by the diameter list", at.combo_value(w.one(group(0, 1), "combo box")),
            "4", "combo-value")

    length2 = w.one(group(2, 2), "text")
    length2.queryComponent().grabFocus()
    at.wait_for(w.focused_name, group(2, 2))
    at.keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace")
    c.equal("length emptied with backspace",
            at.wait_for(lambda: at.text_of(length2), "0"), "0")


def check_calculator_focus_order(c, w):
    w.one(group(2, 1), "text").queryComponent().grabFocus()
    at.wait_for(w.focused_name, group(2, 1))
    at.keys("shift+Tab", "shift+Tab")
    at.wait_for(w.focused_name, group(0, 1))
    expected = [group(col, i) for i in range(1, 6) for col in range(3)]
    expected += [group(col, i) for i in range(1, 6) for col in (3, 4)]
    expected += [total(3), total(4)]
    seen = [w.focused_name()]
    for name in expected[1:]:
        at.keys("Tab")
        seen.append(at.wait_for(w.focused_name, name, timeout=2.0))
    c.equal("focus order of the calculator page", seen, expected)


def check_concrete_page(c, w):
    """Ctrl+Tab to the concrete page, its focus order, then the road of one
    event."""
    w.one(group(2, 1), "text").queryComponent().grabFocus()
    at.wait_for(w.focused_name, group(2, 1))
    at.keys("ctrl+Tab")
    first = LABELLED_EDITS[0][0]
    c.equal("focus after Ctrl+Tab from a length field",
            at.wait_for(w.focused_name, first), first)
    c.true("the concrete page is shown", w.showing("fck в мегапаскалях", "text"))
    c.true("the calculator page is hidden", not w.showing(total(3), "text"))

    # The characteristics box comes first in the focus order, then the
    # concrete box.
    expected = [name for name, _, _ in LABELLED_EDITS][1:] + ["Класс бетона"]
    seen = []
    for name in expected:
        at.keys("Tab")
        seen.append(at.wait_for(w.focused_name, name, timeout=2.0))
    c.equal("focus order of the concrete page from fck", seen, expected)

    at.keys(*["Down"] * 10)  # C55/67
    for name, expected in (("fck в мегапаскалях", "55"), ("γc", "1.52"), ("fcd в мегапаскалях", "36.30"),
                           ("fctd в мегапаскалях", "1.91"), ("Ecm в гигапаскалях", "42")):
        c.equal(f"{name!r} for reinforced C55/67",
                at.wait_for(lambda: w.field_text(name), c.number(expected)), c.number(expected))
    c.equal("entry shown by 'Класс бетона'", at.combo_value(w.one("Класс бетона", "combo box")),
            "C55/67", "combo-value")
    at.keys("Tab", "Tab")
    c.equal("focus on the check box", at.wait_for(w.focused_name, "Железобетон"), "Железобетон")
    at.keys("space")
    arm = w.one("Железобетон", "check box")
    c.true("'Железобетон' unticked by Space",
           at.wait_for(lambda: "checked" in at.states(arm), False) is False)
    for name, expected in (("γc", "1.8"), ("fcd в мегапаскалях", "30.56"), ("fctd в мегапаскалях", "1.61"),
                           ("fck в мегапаскалях", "55")):
        c.equal(f"{name!r} for plain C55/67",
                at.wait_for(lambda: w.field_text(name), c.number(expected)), c.number(expected))
    at.keys("shift+Tab")
    c.equal("Shift+Tab to the grade list",
            at.wait_for(w.focused_name, "Марка по удобоукладываемости"),
            "Марка по удобоукладываемости")
    at.keys("Down")  # grade "П3 - П5": no modulus for C55/67
    c.equal("Ecm for grade П3 - П5",
            at.wait_for(lambda: w.field_text("Ecm в гигапаскалях"), "-"), "-")
    c.equal("fck after a grade change", w.field_text("fck в мегапаскалях"), "55")


def check_page_keys_in_lists(c, w):
    """Ctrl+Tab turns the page from wherever the focus is on it, drop-down
    lists included."""
    for steps_back, name, fault in ((2, group(0, 3), "ctrl-tab-in-lists"),
                                    (1, group(1, 3), None)):
        at.do_action(w.tab(PAGES[0]), "Press")
        at.wait_for(lambda: w.showing(total(3), "text"), True)
        w.one(group(2, 3), "text").queryComponent().grabFocus()
        at.wait_for(w.focused_name, group(2, 3))
        at.keys(*["shift+Tab"] * steps_back)
        at.wait_for(w.focused_name, name)
        at.keys("ctrl+Tab")
        c.true(f"Ctrl+Tab from {name!r} shows the concrete page",
               at.wait_for(lambda: w.showing("fck в мегапаскалях", "text"), True, timeout=2.0), fault)


def check_mouse_and_actions(c, w):
    at.click(w.tab(PAGES[2]))
    c.true("About page shown after a click on its tab",
           at.wait_for(lambda: w.showing("Эмблема программы"), True))
    at.click(w.tab(PAGES[0]))
    c.true("calculator page shown after a click on its tab",
           at.wait_for(lambda: w.showing(total(3), "text"), True))
    at.do_action(w.tab(PAGES[1]), "Press")
    c.true("concrete page shown by the tab's Press action",
           at.wait_for(lambda: w.showing("fck в мегапаскалях", "text"), True))
    beton = w.one("Класс бетона", "combo box")
    beton.queryComponent().grabFocus()
    c.equal("focus after grabFocus on 'Класс бетона'",
            at.wait_for(w.focused_name, "Класс бетона", timeout=2.0), "Класс бетона",
            "combo-grab-focus")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--separator", choices=[",", "."], required=True)
    parser.add_argument("--timeout", type=float, default=20.0)
    args = parser.parse_args()

    try:
        app = at.find_application(args.pid, args.timeout)
    except at.EnvironmentProblem as problem:
        print(f"skipped: {problem}")
        return at.SKIP
    c = Checks(args.separator)
    if app is None:
        print(f"FAIL  the program (pid {args.pid}) did not appear on the AT-SPI desktop "
              f"within {args.timeout:g} s")
        return 1
    if not at.focus_window(args.pid):
        print("FAIL  the program's window never became visible")
        return 1
    w = Window(app)
    started = time.monotonic()
    for step in (check_frame_and_pages, check_calculator_start, check_concrete_start,
                 check_about, check_calculator_typing, check_calculator_focus_order,
                 check_concrete_page, check_page_keys_in_lists, check_mouse_and_actions):
        try:
            step(c, w)
        except Exception as error:  # a missing object ends this step only
            c.failed += 1
            print(f"FAIL  {step.__name__}: {type(error).__name__}: {error}")
    print(f"({time.monotonic() - started:.1f} s, {c.known} known faults)")
    print(f"{c.passed} passed, {c.failed} failed")
    return 0 if c.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
