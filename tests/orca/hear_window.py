#!/usr/bin/python3
"""Drives the program with the keyboard, as a blind user does, while the Orca
screen reader reads it, and checks what Orca says at each stop: a table of
keys and what must (and must not) be heard after them, on all three pages.

Orca's speech arrives as lines of a file (one utterance a line), written by
speech-dispatcher's output module. A stop's speech is everything said from
its first key until Orca has said what the stop waits for and then fallen
silent.

Usage: hear_window.py --pid PID --reader-pid PID --utterances FILE --separator ,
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
ABOUT_START = "Программа \"Лорит\" включает в себя данные"
ABOUT_END = "без учета примечаний к ним"


def results(area, mass):
    """A group's results as the description of its inputs and the
    announcement of their change say them (numbers with a full stop here)."""
    return f"Площадь, см2: {area}; Масса, кг: {mass}"


@dataclass
class Stop:
    """Keys pressed one after another, then what must be heard: `heard` as
    parts of the speech, `begins` at the start of an utterance (a name read
    with no stray space before it), `once` as values said whole and once
    (a number also read cut short, or any value read twice, fails),
    `absent` in no utterance.
    A stop without keys hears what was said since the stop before it."""
    name: str
    keys: list
    heard: list = field(default_factory=list)
    begins: list = field(default_factory=list)
    once: list = field(default_factory=list)
    absent: list = field(default_factory=list)


# The ten fields of the concrete page in focus order with what they show at
# start (C8/10, grade "П1, П2", reinforced), as a screen reader names them.
CONCRETE_FIELDS = [
    ("fck, МПа", "8"), ("fctk,0.05, МПа", "0.85"), ("fctk,0.95, МПа", "1.55"),
    ("fcG,cube, МПа", "10"), ("fcm, МПа", "16"), ("fctm, МПа", "1.2"), ("γc", "1.5"),
    ("fcd, МПа", "5.33"), ("fctd, МПа", "0.57"), ("Ecm, ГПа", "24"),
]

# Bars of 4 mm: 0.126 cm2 and 0.092 kg/m each; 12 of them, 1000 mm long.
STOPS = [
    Stop("the window", [], heard=[TITLE, PAGES[0]]),
    Stop("Tab to the first diameter list", ["Tab"],
         heard=["Диаметр, группа 1", results("0.000", "0.000")], once=["3"]),
    Stop("Down in the diameter list", ["Down"], once=["4"]),
    Stop("Down again", ["Down"], once=["5"]),
    Stop("Up", ["Up"], once=["4"]),
    Stop("Tab to the count", ["Tab"], heard=["Кол-во, группа 1"], once=["0"]),
    Stop("typing a count of 12", ["1", "2"], heard=[results("1.512", "1.104")]),
    Stop("Tab to the length", ["Tab"],
         heard=["Длина, мм, группа 1", results("1.512", "1.104")], once=["1000"]),
    # Through the other rows and the group results to the last group's mass.
    Stop("on to the last group", ["Tab"] * 22, heard=["Масса, кг, группа 5"]),
    Stop("Tab to the total area", ["Tab"], heard=["Площадь, см2, всего"], once=["1.512"]),
    Stop("Tab to the total mass", ["Tab"], heard=["Масса, кг, всего"], once=["1.104"]),
    # The page's name, then its box, named without the spaces of its title
    # " Характеристики ".
    Stop("Ctrl+Tab to the concrete page", ["ctrl+Tab"],
         begins=[PAGES[1], CONCRETE_FIELDS[0][0]], once=[CONCRETE_FIELDS[0][1]],
         absent=[" Характеристики", "Характеристики  "]),
] + [
    Stop(f"Tab to {name}", ["Tab"], begins=[name], once=[value],
         absent=["Yc"] if name == "γc" else [])
    for name, value in CONCRETE_FIELDS[1:]
] + [
    Stop("Tab to the class list", ["Tab"], heard=["Класс бетона"], once=["C8/10"]),
    Stop("Down in the class list", ["Down"], once=["C12/15"]),
    Stop("review of the list's line", ["KP_Up"], heard=["C12/15 П1, П2"],
         absent=["Класс бетона"]),
    Stop("Tab to the grade list", ["Tab"], heard=["Марка по удобоукладываемости"],
         once=["П1, П2"]),
    Stop("Down in the grade list", ["Down"], once=["П3 - П5"]),
    Stop("Ctrl+Tab to the About page", ["ctrl+Tab"], heard=[PAGES[2], ABOUT_START, ABOUT_END]),
    Stop("Ctrl+Tab to the calculator page", ["ctrl+Tab"], heard=[PAGES[0]]),
]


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
        return [line for line in text.splitlines() if line.strip()]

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


def readings_of(value, text):
    """Every reading of `value` in `text`. For a number, every number said
    that is `value` or `value` without its last character, so that a value
    read whole once gives [value], and one read twice, or also cut short,
    more readings; for a list entry, each time it is said."""
    if not value[0].isdigit():
        return [value] * text.count(value)
    cut = value[:-1].rstrip(".,")
    numbers = [n.rstrip(".,") for n in re.findall(r"(?<![\w.,])\d[\d.,]*", text)]
    return [n for n in numbers if n in (value, cut) and n]


class Listener:
    def __init__(self, ear, separator):
        self.ear = ear
        self.separator = separator
        self.passed = 0
        self.failed = 0

    def number(self, text):
        return text.replace(".", self.separator)

    def expected(self, stop):
        numbers = [self.number(v) for v in stop.once]
        heard = [self.number(h) if h.startswith("Площадь, см2:") else h for h in stop.heard]
        return heard, numbers

    @staticmethod
    def complete(stop, heard, numbers, lines):
        text = " ".join(lines)
        return all(h in text for h in heard) and \
            all(any(line.startswith(b) for line in lines) for b in stop.begins) and \
            all(n in readings_of(n, text) for n in numbers)

    def run(self, stop):
        heard, numbers = self.expected(stop)
        if stop.keys:
            self.ear.quiet(0.5, 3.0)
            late = self.ear.new_lines()
            if late:
                print(f"      (said before {stop.name!r}: {late})")
        for key in stop.keys:
            at.xdotool("key", key)
            time.sleep(0.15)
        # Orca speaks well within a second; a stop that is never complete
        # gives up after a few.
        lines = []
        deadline = time.monotonic() + 6.0
        while time.monotonic() < deadline:
            lines += self.ear.new_lines()
            if self.complete(stop, heard, numbers, lines):
                break
            time.sleep(0.1)
        self.ear.quiet(0.8, 4.0)
        lines += self.ear.new_lines()
        self.check(stop, heard, numbers, lines)

    def check(self, stop, heard, numbers, lines):
        text = " ".join(lines)
        faults = [f"not heard {h!r}" for h in heard if h not in text]
        faults += [f"no utterance begins {b!r}" for b in stop.begins
                   if not any(line.startswith(b) for line in lines)]
        for n in numbers:
            readings = readings_of(n, text)
            if readings != [n]:
                faults.append(f"{n!r} heard as {readings}")
        faults += [f"heard {a!r}" for a in stop.absent if any(a in line for line in lines)]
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
    args = parser.parse_args()

    ear = Ear(args.utterances)
    # Orca says that it is on once it listens; until then nothing is heard.
    deadline = time.monotonic() + 30
    while ear.size() == 0 and time.monotonic() < deadline:
        try:
            os.kill(args.reader_pid, 0)
        except ProcessLookupError:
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

    listener = Listener(ear, args.separator)
    started = time.monotonic()
    for stop in STOPS:
        listener.run(stop)
    print(f"({time.monotonic() - started:.1f} s)")
    print(f"{listener.passed} passed, {listener.failed} failed")
    return 0 if listener.failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
