#!/usr/bin/python3
"""Drives the program with the keyboard while Orca reads it, and prints what
Orca says at each stop (exploration version)."""
import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "atspi"))
import atspi_tree as at  # noqa: E402


class Listener:
    def __init__(self, path):
        self.path = path
        self.offset = 0

    def size(self):
        return os.path.getsize(self.path)

    def settle(self, quiet=0.8, least=0.4, most=8.0):
        start = time.monotonic()
        last = self.size()
        changed = start
        while True:
            time.sleep(0.1)
            now = time.monotonic()
            size = self.size()
            if size != last:
                last, changed = size, now
            if now - start >= least and now - changed >= quiet:
                return
            if now - start >= most:
                return

    def take(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            f.seek(self.offset)
            text = f.read()
            self.offset = f.tell()
        return [line for line in text.splitlines() if line.strip()]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--reader-pid", type=int, required=True)
    parser.add_argument("--utterances", required=True)
    parser.add_argument("--separator", required=True)
    args = parser.parse_args()
    ear = Listener(args.utterances)
    deadline = time.monotonic() + 20
    while ear.size() == 0 and time.monotonic() < deadline:
        time.sleep(0.1)
    ear.settle()
    print("start:", ear.take())
    if not at.focus_window(args.pid):
        print("FAIL window")
        return 1
    ear.settle(quiet=1.0, least=1.0)
    print("focus:", ear.take())
    for stop in os.environ.get("KEYS", "Tab").split(";"):
        for key in stop.split():
            at.xdotool("key", key)
            time.sleep(0.25)
        ear.settle()
        print(f"{stop}:", ear.take())
    return 0


if __name__ == "__main__":
    sys.exit(main())
