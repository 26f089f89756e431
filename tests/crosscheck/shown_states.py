#!/usr/bin/env python3
"""The shown texts of every concrete page state and of a grid of one-group
calculator states, line by line, from the exact model in reference.py; and
the CRC-32 (zlib's) and line count of each list, which the core tests compare
with what the program shows on every target.

Lines (the program's dump, `crosscheck_driver --dump concrete|grid`, prints
the same):
  concrete: "<class> <grade> <reinforced 0|1> <sep> " then the seven table
            texts and the three design texts joined by "|";
            15 classes x 5 grades x 2 x both separators.
  grid:     "<diameter index> <count> <length> <area> <mass>", comma as the
            separator; every diameter, counts 0..100, lengths 0..20000 mm in
            steps of 5.

  shown_states.py            prints both digests (the grid takes minutes)
  shown_states.py --lines concrete|grid   prints the lines themselves
"""

import argparse
import sys
import zlib
from fractions import Fraction

import reference as ref

GRID_COUNTS = range(0, 101)
GRID_LENGTHS = range(0, 20001, 5)
GRID_SEP = ","


def concrete_lines():
    for ci in range(15):
        for gi in range(5):
            for r in (0, 1):
                for sep in (".", ","):
                    texts, design = ref.concrete_page(ci, gi, r, sep)
                    yield "%d %d %d %s %s\n" % (ci, gi, r, sep, "|".join(texts + list(design)))


def _single_of_dyadic(n, e):
    """The positive integer n x 2^e rounded once to single precision (the
    grid never comes near the ends of the range)."""
    length = n.bit_length()
    if length <= 24:
        return float(n) * 2.0 ** e
    drop = length - 24
    kept, rest = n >> drop, n & ((1 << drop) - 1)
    half = 1 << (drop - 1)
    if rest > half or (rest == half and kept & 1):
        kept += 1
    return float(kept) * 2.0 ** (e + drop)


def grid_lines():
    k_num, k_den = (0.001).as_integer_ratio()
    k_exp = -(k_den.bit_length() - 1)
    for di, (_, area, mass) in enumerate(ref.BARS):
        area, mass = ref.to_single(area), ref.to_single(mass)
        m_num, m_den = mass.as_integer_ratio()
        m_exp = -(m_den.bit_length() - 1)
        for count in GRID_COUNTS:
            area_text = ref.fixed_text(ref.single_of_exact(Fraction(area) * count), 7, 3, GRID_SEP)
            for length in GRID_LENGTHS:
                n = m_num * count * length * k_num
                m = _single_of_dyadic(n, m_exp + k_exp) if n else 0.0
                yield "%d %d %d %s %s\n" % (di, count, length, area_text,
                                            ref.fixed_text(m, 7, 3, GRID_SEP))


def check_fast_path():
    """The grid's fast rounding agrees with the model's exact rounding."""
    for di, (_, _, mass) in enumerate(ref.BARS):
        mass = ref.to_single(mass)
        for count, length in ((1, 625), (1, 1125), (37, 19995), (100, 20000), (3, 5)):
            exact = ref.single_of_exact(Fraction(mass) * count * length * Fraction(0.001))
            m_num, m_den = mass.as_integer_ratio()
            k_num, k_den = (0.001).as_integer_ratio()
            fast = _single_of_dyadic(m_num * count * length * k_num,
                                     -(m_den.bit_length() - 1) - (k_den.bit_length() - 1))
            assert fast == exact, (di, count, length, fast, exact)


def digest(lines):
    crc, n = 0, 0
    for line in lines:
        crc = zlib.crc32(line.encode("ascii"), crc)
        n += 1
    return crc, n


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--lines", choices=("concrete", "grid"))
    args = ap.parse_args()
    check_fast_path()
    if args.lines:
        out = sys.stdout
        for line in (concrete_lines() if args.lines == "concrete" else grid_lines()):
            out.write(line)
        return 0
    for name, lines in (("concrete", concrete_lines()), ("grid", grid_lines())):
        crc, n = digest(lines)
        print("%-8s crc32 0x%08x, %d lines" % (name, crc, n))
    return 0


if __name__ == "__main__":
    sys.exit(main())
