#!/usr/bin/env python3
"""Runs the C++ driver over many thousands of seeded cases and compares every
answer with the independent Python model. Prints the first mismatches with
their inputs and exits non-zero on any."""

import argparse
import math
import random
import subprocess
import sys
import time
from collections import Counter

import cases
import reference as ref


def hexed(text):
    return text.encode("latin-1").hex() if text else "~"


def unhexed(h):
    return "" if h == "~" else bytes.fromhex(h).decode("latin-1")


def bits_text(x):
    return "%x" % cases.bits_of(x)


def build(args):
    """(command line, kind, readable inputs, expected answer) per case."""
    rng = random.Random(args.seed)
    n = args.scale
    out = []

    for v in [0, 1, -1, 7, -7, 2 ** 63 - 1, -2 ** 63, 10 ** 18] + [
            rng.randint(-2 ** 63, 2 ** 63 - 1) for _ in range(n // 100)]:
        out.append(("I %d" % v, "IntText", "n=%d" % v, ref.int_text(v)))

    for v in cases.writer_values(rng, n):
        sep, p = rng.choice(cases.SEPS), cases.pick_p(rng)
        out.append(("G %s %d %s" % (bits_text(v), p, sep), "GeneralText",
                    "value=%r p=%d sep=%r" % (v, p, sep), ref.general_text(v, p, sep)))
    for v in cases.writer_values(rng, n):
        sep, p, d = rng.choice(cases.SEPS), cases.pick_p(rng), cases.pick_d(rng)
        out.append(("F %s %d %d %s" % (bits_text(v), p, d, sep), "FixedText",
                    "value=%r p=%d d=%d sep=%r" % (v, p, d, sep),
                    ref.fixed_text(v, p, d, sep)))
    for v, p, d in cases.fixed_cases(rng, n // 2):
        sep = rng.choice(cases.SEPS)
        out.append(("F %s %d %d %s" % (bits_text(v), p, d, sep), "FixedText",
                    "value=%r p=%d d=%d sep=%r" % (v, p, d, sep),
                    ref.fixed_text(v, p, d, sep)))
    # every precision for a handful of values that sit on rounding edges
    for v in cases.SPECIAL + cases.exact_ties(rng, 19) + cases.exact_ties(rng, 8):
        for p in range(1, 20):
            sep = rng.choice(cases.SEPS)
            out.append(("G %s %d %s" % (bits_text(v), p, sep), "GeneralText",
                        "value=%r p=%d sep=%r" % (v, p, sep), ref.general_text(v, p, sep)))
            d = rng.randint(0, 18)
            out.append(("F %s %d %d %s" % (bits_text(v), p, d, sep), "FixedText",
                        "value=%r p=%d d=%d sep=%r" % (v, p, d, sep),
                        ref.fixed_text(v, p, d, sep)))

    for text, sep in cases.read_texts(rng, n):
        want = ref.read_number(text, sep)
        shown = text if len(text) <= 80 else text[:40] + "...(%d chars)..." % len(text) + text[-20:]
        out.append(("R %s %s" % (sep, hexed(text)), "ReadNumber",
                    "text=%r sep=%r" % (shown, sep),
                    "FAIL" if want is None else bits_text(want)))

    single_texts = cases.read_texts(rng, n // 4)
    while len(single_texts) < n // 2:
        sep = rng.choice(cases.SEPS)
        single_texts += [(t.replace(".", sep), sep) for t in cases.single_midpoint_texts(rng)]
    for text, sep in single_texts:
        want = ref.read_single(text, sep)
        shown = text if len(text) <= 80 else text[:40] + "...(%d chars)..." % len(text) + text[-20:]
        out.append(("S %s %s" % (sep, hexed(text)), "ReadSingle",
                    "text=%r sep=%r" % (shown, sep),
                    "FAIL" if want is None else "%x" % cases.single_bits_of(want)))

    for ci in list(range(15)) + [-1, 15, 99]:
        for gi in list(range(5)) + [-1, 5]:
            if (ci < 0 or ci > 14 or gi < 0 or gi > 4) and rng.random() < 0.5:
                continue
            for r in (0, 1):
                for sep in cases.SEPS:
                    texts, design = ref.concrete_page(ci, gi, r, sep)
                    want = "|".join(texts) + "|" + ("FAIL" if design is None else "|".join(design))
                    out.append(("C %d %d %d %s" % (ci, gi, r, sep), "Concrete",
                                "class=%d grade=%d reinforced=%d sep=%r" % (ci, gi, r, sep), want))

    for sep, groups in cases.calculator_states(rng, max(n // 10, 50)):
        line = "A %s " % sep + " ".join("%d %s %s" % (di, hexed(c), hexed(l)) for di, c, l in groups)
        rows, ta, tm = ref.recalculate(groups, sep)
        want = "|".join("|".join(r) for r in rows) + "|" + ta + "|" + tm
        out.append((line, "Calculator", "sep=%r groups=%r" % (sep, groups), want))
    return out


def decode(kind, got):
    if kind == "Calculator":
        return "|".join(unhexed(h) for h in got.split("|"))
    return got


def describe_bits(h):
    if h == "FAIL":
        return h
    try:
        return "%s (%r)" % (h, cases.from_bits(int(h, 16)))
    except ValueError:
        return h


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--driver", required=True, nargs=argparse.REMAINDER,
                    help="the driver, after an emulator and its options if any; last")
    ap.add_argument("--seed", type=int, default=20250611)
    ap.add_argument("--scale", type=int, default=40000, help="cases per number kind")
    ap.add_argument("--show", type=int, default=30)
    args = ap.parse_args()

    t0 = time.time()
    todo = build(args)
    t1 = time.time()
    proc = subprocess.run(args.driver, input="\n".join(c[0] for c in todo) + "\n",
                          capture_output=True, text=True, encoding="latin-1", check=False)
    t2 = time.time()
    lines = proc.stdout.split("\n")
    if proc.returncode != 0 or len(lines) < len(todo):
        print("driver failed (exit %d, %d of %d answers): %s"
              % (proc.returncode, len(lines) - 1, len(todo), proc.stderr[-2000:]))
        return 2

    total, bad = Counter(), Counter()
    shown = 0
    for (line, kind, inputs, want), got in zip(todo, lines):
        total[kind] += 1
        got = decode(kind, got)
        if got == want:
            continue
        bad[kind] += 1
        if shown < args.show:
            shown += 1
            if kind == "ReadNumber":
                got, want = describe_bits(got), describe_bits(want)
            print("MISMATCH %s: %s\n    ours:      %r\n    reference: %r" % (kind, inputs, got, want))

    for kind in total:
        print("%-12s %7d cases, %d mismatches" % (kind, total[kind], bad[kind]))
    print("seed %d; model %.1f s, driver %.1f s" % (args.seed, t1 - t0, t2 - t1))
    return 1 if sum(bad.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
