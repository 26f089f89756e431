#!/usr/bin/python3
"""Drives the program with the keyboard, as a blind user does, while the Orca
screen reader reads it, and checks what Orca says at each stop: a table of
keys and what must (and must not) be heard after them, on all three pages,
with the page menu, typing, and copying, saving and printing a report.

Orca's speech arrives as lines of a file (one utterance a line), written by
speech-dispatcher's output module after speech-dispatcher has put symbols
into words: the text a synthesizer would be given. A stop's speech is
everything said from its first key until Orca has said what the stop waits
for and then fallen silent.

Usage: hear_window.py --pid PID --reader-pid PID --utterances FILE
                      --separator , --pace SECONDS --documents FOLDER
Exit status: 0 all stops passed, 1 a stop failed, 77 the screen reader never
spoke (an environment problem).
"""
import argparse
import os
import re
import sys
import time
from dataclasses import dataclass, field

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import atspi_tree as at  # noqa: E402

SKIP = 77
TITLE = "Лорит 1.0"
PAGES = ["Арматурный калькулятор", "Характеристики бетона", "О программе"]
ABOUT_START = "Программа кавычка Лорит кавычка включает в себя данные"
ABOUT_END = "без учета примечаний к ним"

# What no utterance may hold: punctuation that speech reads out as words, and
# a unit that a synthesizer spells letter by letter.
NEVER = ["двоеточие", "точка с запятой", "см2"]

# The page menu's entries as heard, each with its shortcut, as Qt's own
# menus speak theirs (speech is given "+" as "плюс", and "…" as "...").
COPY_ENTRY = "Копировать таблицу Ctrl плюс Shift плюс C"
SAVE_ENTRY = "Сохранить отчёт в PDF... Ctrl плюс S"
PRINT_ENTRY = "Печать... Ctrl плюс P"


def results(area, mass):
    """A group's results as the description of its inputs and the
    announcement of their change say them (numbers with a full stop here)."""
    return f"Площадь в квадратных сантиметрах {area}, масса в килограммах {mass}"


@dataclass
class Stop:
    """Keys pressed one after another, then what must be heard: `heard` as
    parts of the speech, `begins` at the start of an utterance (a name read
    with no stray space before it), `once` as values said whole and once
    (a number also read cut short, or any value read twice, fails),
    `absent` in no utterance; `saved` files must then be in the documents
    folder. A stop that closes a dialog gives the window back the focus
    (`refocus`), as a window manager would: the virtual display has none.
    A stop without keys hears what was said since the stop before."""
    name: str
    keys: list
    heard: list = field(default_factory=list)
    begins: list = field(default_factory=list)
    once: list = field(default_factory=list)
    absent: list = field(default_factory=list)
    saved: list = field(default_factory=list)
    refocus: bool = False


# The ten fields of the concrete page in focus order with what they show at
# start (C8/10, grade "П1, П2", reinforced), as a screen reader names them.
CONCRETE_FIELDS = [
    ("fck в мегапаскалях", "8"), ("fctk,0.05 в мегапаскалях", "0.85"),
    ("fctk,0.95 в мегапаскалях", "1.55"), ("fcG,cube в мегапаскалях", "10"),
    ("fcm в мегапаскалях", "16"), ("fctm в мегапаскалях", "1.2"), ("γc", "1.5"),
    ("fcd в мегапаскалях", "5.33"), ("fctd в мегапаскалях", "0.57"),
    ("Ecm в гигапаскалях", "24"),
]

# Bars of 4 mm: 0.126 cm2 and 0.092 kg/m each; 12 of them, 1000 mm long,
# then 2500 mm long.
STOPS = [
    Stop("the window", [], begins=[TITLE], heard=[PAGES[0]]),
    Stop("Tab to the first diameter list", ["Tab"],
         heard=["Диаметр, группа 1", results("0.000", "0.000")], once=["3"]),
    # The page menu, opened by the menu key, speaks every time it opens.
    Stop("the menu key on a list", ["Menu", "Down"], heard=[COPY_ENTRY]),
    Stop("Escape from the page menu", ["Escape"], heard=["Диаметр, группа 1"]),
    Stop("the menu key again", ["Menu", "Down"], heard=[COPY_ENTRY]),
    Stop("on in the page menu", ["Down"], heard=[SAVE_ENTRY]),
    Stop("Escape again", ["Escape"], heard=["Диаметр, группа 1"]),
    Stop("Shift+F10 on a list", ["shift+F10", "Up"], heard=[PRINT_ENTRY]),
    Stop("Escape from Shift+F10's menu", ["Escape"], heard=["Диаметр, группа 1"]),
    Stop("Down in the diameter list", ["Down"], once=["4"]),
    Stop("Down again", ["Down"], once=["5"]),
    Stop("Up", ["Up"], once=["4"]),
    Stop("Tab to the count", ["Tab"], begins=["Количество, группа 1"], once=["0"],
         absent=["дефис"]),
    # A field's own menu, then the page's entries after it.
    Stop("the menu key in the count", ["Menu", "Up"], heard=[PRINT_ENTRY]),
    Stop("Escape from the count's menu", ["Escape"], heard=["Количество, группа 1"]),
    Stop("Shift+F10 in the count", ["shift+F10", "Up", "Up"], heard=[SAVE_ENTRY]),
    Stop("Escape again from the count's menu", ["Escape"], heard=["Количество, группа 1"]),
    # Typed results are told once, when the typing pauses; moving on to
    # the length before the pause, they are heard there, as its description.
    Stop("typing a count of 12, then Tab", ["1", "2", "Tab"],
         begins=["Длина в миллиметрах, группа 1"], once=[results("1.512", "1.104"), "1000"],
         absent=["в килограммах 0.092"]),
    Stop("typing a length of 2500", ["2", "5", "0", "0"], once=[results("1.512", "2.760")],
         absent=["в килограммах 0.002", "в килограммах 0.028", "в килограммах 0.276"]),
    Stop("copying the table", ["ctrl+shift+c"], heard=["Таблица скопирована"]),
    # A file name is heard with its full stop as a word.
    Stop("saving the report", ["ctrl+s"], heard=["Арматура точка pdf"]),
    Stop("saving it", ["Return"], heard=["Отчёт сохранён, Арматура точка pdf"],
         saved=["Арматура.pdf"], refocus=True),
    # Through the other rows and the group results to the last group's mass.
    Stop("on to the last group", ["Tab"] * 22, heard=["Масса в килограммах, группа 5"]),
    Stop("Tab to the total area", ["Tab"],
         heard=["Площадь в квадратных сантиметрах, всего"], once=["1.512"]),
    Stop("Tab to the total mass", ["Tab"], heard=["Масса в килограммах, всего"],
         once=["2.760"]),
    # The page's name, then its box, named without the spaces of its title
    # " Характеристики ".
    Stop("Ctrl+Tab to the concrete page", ["ctrl+Tab"],
         begins=[PAGES[1], CONCRETE_FIELDS[0][0]], once=[CONCRETE_FIELDS[0][1]],
         absent=[" Характеристики", "Характеристики  "]),
    Stop("the menu key in a concrete field", ["Menu", "Up", "Up", "Up"], heard=[COPY_ENTRY]),
    Stop("Escape from the field's menu", ["Escape"], heard=[CONCRETE_FIELDS[0][0]]),
] + [
    Stop(f"Tab to {name}", ["Tab"], begins=[name], once=[value],
         absent=["Yc"] if name == "γc" else [])
    for name, value in CONCRETE_FIELDS[1:]
] + [
    Stop("Tab to the class list", ["Tab"], heard=["Класс бетона"], once=["C8 косая черта 10"]),
    Stop("Down in the class list", ["Down"], once=["C12 косая черта 15"]),
    Stop("review of the list's line", ["KP_Up"], heard=["C12 косая черта 15 П1, П2"],
         absent=["Класс бетона"]),
    Stop("Tab to the grade list", ["Tab"], heard=["Марка по удобоукладываемости"],
         once=["П1, П2"]),
    Stop("Down in the grade list", ["Down"], once=["П3 дефис П5"]),
    Stop("Tab to the reinforced box", ["Tab"], heard=["Железобетон"]),
    Stop("Shift+F10 on the box", ["shift+F10", "Down"], heard=[COPY_ENTRY]),
    Stop("copying from the page menu", ["Return"], heard=["Таблица скопирована"]),
    # The print dialog says where the report will go; printing to a file
    # puts it where a save would.
    Stop("printing the report", ["ctrl+p"], heard=["PDF"]),
    Stop("printing it", ["Return"],
         heard=["Отчёт напечатан в файл, Бетон C12 дефис 15 точка pdf"],
         saved=["Бетон C12-15.pdf"], refocus=True),
    Stop("Ctrl+Tab to the About page", ["ctrl+Tab"], heard=[PAGES[2], ABOUT_START, ABOUT_END]),
    Stop("Ctrl+Tab to the calculator page", ["ctrl+Tab"], heard=[PAGES[0]]),
]


class ReaderEnded(Exception):
    """The screen reader is no longer running."""


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    return True


class Ear:
    """Reads the utterance file as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0

    def size(self):
        return os.path.getsize(self.path)

    def new_lines(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            text = f.read()
            self.offset = f.tell()
        return [said(line) for line in text.splitlines() if line.strip()]

    def quiet(self, seconds, most):
        """Waits until nothing new has been said for `seconds` (at most
        `most` seconds in all)."""
        start = time.monotonic()
        last, changed = self.size(), start
        while time.monotonic() - start < most:
            time.sleep(0.1)
            size = self.size()
            if size != last:
                last, changed = size, time.monotonic()
            elif time.monotonic() - changed >= seconds:
                return


def said(line):
    """An utterance as a listener hears it: speech-dispatcher sets a decimal
    separator apart from the digits before it ("1 ,512") and pads the words
    it puts in for symbols with spaces; neither changes what is heard."""
    line = re.sub(r"(\d) ([.,])(?=\d)", r"\1\2", line)
    return re.sub(r"\s+", " ", line).strip()


def readings_of(value, text):
    """Every reading of `value` in `text`. For a number, every number said
    that is `value` or `value` without its last character, so that a value
    read whole once gives [value], and one read twice, or also cut short,
    more readings; for any other text, each time it is said."""
    if not value[0].isdigit():
        return [value] * text.count(value)
    cut = value[:-1].rstrip(".,")
    numbers = [n.rstrip(".,") for n in re.findall(r"(?<![\w.,])\d[\d.,]*", text)]
    return [n for n in numbers if n in (value, cut) and n]


class Listener:
    def __init__(self, pid, reader_pid, ear, separator, pace, documents):
        self.pid = pid
        self.reader_pid = reader_pid
        self.ear = ear
        self.separator = separator
        self.pace = pace
        self.documents = documents
        self.passed = 0
        self.failed = 0

    def number(self, text):
        """A text with the numbers in it written with the program's decimal
        separator; a full stop inside a symbol ("fctk,0.05") stays."""
        return re.sub(r"(?<![\w.,])(\d+)\.(?=\d)", r"\1" + self.separator, text)

    def expected(self, stop):
        return ([self.number(h) for h in stop.heard], [self.number(v) for v in stop.once],
                [self.number(a) for a in stop.absent])

    @staticmethod
    def complete(stop, heard, once, lines):
        text = " ".join(lines)
        return all(h in text for h in heard) and \
            all(any(line.startswith(b) for line in lines) for b in stop.begins) and \
            all(v in readings_of(v, text) for v in once)

    def run(self, stop):
        heard, once, absent = self.expected(stop)
        if not alive(self.reader_pid):
            raise ReaderEnded(stop.name)
        if stop.keys:
            self.ear.quiet(0.5, 3.0)
            late = self.ear.new_lines()
            if late:
                print(f"      (said before {stop.name!r}: {late})")
        for key in stop.keys:
            at.xdotool("key", key)
            time.sleep(self.pace)
        if stop.refocus:
            time.sleep(0.3)
            at.focus_window(self.pid)
        # Orca speaks well within a second, and a result once the typing
        # has paused; a stop that is never complete gives up after a few.
        lines = []
        deadline = time.monotonic() + 6.0
        while time.monotonic() < deadline:
            lines += self.ear.new_lines()
            if self.complete(stop, heard, once, lines):
                break
            time.sleep(0.1)
        self.ear.quiet(1.0, 4.0)
        lines += self.ear.new_lines()
        self.check(stop, heard, once, absent, lines)

    def check(self, stop, heard, once, absent, lines):
        text = " ".join(lines)
        faults = [f"not heard {h!r}" for h in heard if h not in text]
        faults += [f"no utterance begins {b!r}" for b in stop.begins
                   if not any(line.startswith(b) for line in lines)]
        for v in once:
            readings = readings_of(v, text)
            if readings != [v]:
                faults.append(f"{v!r} heard as {readings}")
        faults += [f"heard {a!r}" for a in absent + NEVER if any(a in line for line in lines)]
        faults += [f"no file {name!r} in {self.documents}" for name in stop.saved
                   if not os.path.isfile(os.path.join(self.documents, name))]
        if faults:
            self.failed += 1
            print(f"FAIL  {stop.name}: {'; '.join(faults)}; heard {lines!r}")
        else:
            self.passed += 1
            print(f"ok    {stop.name}: {lines!r}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--reader-pid", type=int, required=True)
    parser.add_argument("--utterances", required=True)
    parser.add_argument("--separator", choices=[",", "."], required=True)
    parser.add_argument("--pace", type=float, required=True,
                        help="seconds between the keys of a stop")
    parser.add_argument("--documents", required=True,
                        help="the folder where saved and printed reports must land")
    args = parser.parse_args()

    ear = Ear(args.utterances)
    # Orca says that it is on once it listens; until then nothing is heard.
    deadline = time.monotonic() + 30
    while ear.size() == 0 and time.monotonic() < deadline:
        if not alive(args.reader_pid):
            print("skipped: the screen reader ended at start")
            return SKIP
        time.sleep(0.1)
    if ear.size() == 0:
        print("skipped: the screen reader said nothing within 30 s")
        return SKIP
    ear.quiet(0.5, 5.0)
    ear.new_lines()
    # Giving the window the focus is the first stop's action.
    if not at.focus_window(args.pid):
        print("FAIL  the program's window never became visible")
        return 1

    listener = Listener(args.pid, args.reader_pid, ear, args.separator, args.pace,
                        args.documents)
    started = time.monotonic()
    print(f"keys {args.pace * 1000:.0f} ms apart")
    try:
        for stop in STOPS:
            listener.run(stop)
    except ReaderEnded as ended:
        print(f"FAIL  the screen reader ended before {ended}")
        return 1
    print(f"({time.monotonic() - started:.1f} s)")
    print(f"{listener.passed} passed, {listener.failed} failed")
    return 0 if listener.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
