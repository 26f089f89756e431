#!/usr/bin/env python3
"""Runs lorit-calc as a user would and compares what it prints with the exact
model of tests/crosscheck/reference.py:

- every concrete page state (15 classes x 5 grades x reinforced or plain x
  both separators) in tsv, csv, json and report;
- seeded random bar schedules of 1 to 40 groups under both separators, read
  from a file, from standard input and as arguments, in tsv, csv, json and
  report, some with --summary;
- schedules with bad lines: each must exit 1, name every bad line on
  standard error, and print neither the bad group nor a total.

Expected texts come from the model; the output formats are parsed with
Python's own csv and json readers, the report's Markdown tables cell by
cell. Exits non-zero on any difference.
"""

import argparse
import csv
import io
import json
import math
import os
import random
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "crosscheck"))
import reference as ref  # noqa: E402

SEPS = (".", ",")
FORMATS = ("tsv", "csv", "json", "report")
SYMBOLS = ["fck", "fctk,0.05", "fctk,0.95", "fcG,cube", "fcm", "fctm", "Ecm", "γc", "fcd", "fctd"]
UNITS = ["МПа"] * 6 + ["ГПа", ""] + ["МПа"] * 2
GRADES = ["Ж3, Ж4, СЖ1 - СЖ3", "Ж1, Ж2", "П1, П2", "П3 - П5", "РК1 - РК6"]
# Every single mark inside each grade entry, written out from the entries.
MARKS = [["Ж3", "Ж4", "СЖ1", "СЖ2", "СЖ3"], ["Ж1", "Ж2"], ["П1", "П2"], ["П3", "П4", "П5"],
         ["РК1", "РК2", "РК3", "РК4", "РК5", "РК6"]]
CYRILLIC_ES = "\u0421"
ENGLISH = {"mark": "mark", "diameter": "diameter", "count": "count", "length": "length"}
RUSSIAN = {"mark": "Марка", "diameter": "Диаметр", "count": "Кол-во", "length": "Длина, мм"}


class Checker:
    def __init__(self, program, show):
        self.program = program
        self.show = show
        self.runs = 0
        self.failures = []
        self.counts = {}

    def run(self, args, stdin=b"", env=None):
        environment = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LC_ALL": "C.UTF-8"}
        environment.update(env or {})
        proc = subprocess.run(self.program + args, input=stdin, capture_output=True,
                              env=environment, timeout=60, check=False)
        self.runs += 1
        return proc

    def expect(self, kind, ok, what):
        self.counts.setdefault(kind, [0, 0])
        self.counts[kind][0] += 1
        if not ok:
            self.counts[kind][1] += 1
            self.failures.append("%s: %s" % (kind, what))


def csv_delimiter(sep):
    return ";" if sep == "," else ","


def read_csv(text, sep):
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=csv_delimiter(sep)))


def markdown_tables(text):
    """The heading and the body rows of each table of a report, cells
    unescaped ("\\|" is a bar inside a cell); None when the layout is wrong."""
    lines = text.split("\n")
    if not text.endswith("\n") or not lines[0].startswith("# "):
        return None
    tables, rows = [], None
    for line in lines[1:] + [""]:
        if not line.startswith("|"):
            if rows is not None:
                tables.append(rows[2:])  # without the header and its rule
            rows = None
            continue
        cells, cell, escaped = [], "", False
        for c in line[1:]:
            if escaped:
                cell, escaped = cell + c, False
            elif c == "\\":
                escaped = True
            elif c == "|":
                if not (cell.startswith(" ") and cell.endswith(" ")):
                    return None
                cells.append(cell[1:-1])
                cell = ""
            else:
                cell += c
        rows = (rows or []) + [cells]
    return lines[0][2:], tables


def report_values(tables):
    """{symbol: (value, unit)} of a report's values table."""
    return {row[0]: (row[4], row[5]) for row in tables[1]}


# ------------------------------------------------------------------ concrete
def concrete_case(rng, ci, gi, reinforced, sep, fmt):
    label = ref.CLASSES[ci][0]
    if rng.random() < 0.3:
        label = CYRILLIC_ES + label[1:]
    grade = GRADES[gi] if rng.random() < 0.5 else rng.choice(MARKS[gi])
    args = ["concrete", label]
    if gi != 2 or rng.random() < 0.5:  # "П1, П2" is the default
        args.append(grade)
    if not reinforced:
        args.append("--plain")
    args += ["--format", fmt, "--separator", sep]
    return args


def check_concrete(checker, rng, formats):
    jobs = []
    for ci in range(15):
        for gi in range(5):
            for reinforced in (True, False):
                for sep in SEPS:
                    for fmt in formats:
                        jobs.append((ci, gi, reinforced, sep, fmt,
                                     concrete_case(rng, ci, gi, reinforced, sep, fmt)))

    def one(job):
        ci, gi, reinforced, sep, fmt, args = job
        return job, checker.run(args)

    with ThreadPoolExecutor(max_workers=4) as pool:
        for (ci, gi, reinforced, sep, fmt, args), proc in pool.map(one, jobs):
            shown = sep if fmt != "json" else "."
            texts, design = ref.concrete_page(ci, gi, reinforced, shown)
            want = list(zip(SYMBOLS, texts + list(design), UNITS))
            out = proc.stdout.decode("utf-8")
            if fmt == "tsv":
                got = [tuple(line.split("\t")) for line in out.split("\n")[:-1]]
                ok = out.endswith("\n") and got == want
            elif fmt == "csv":
                ok = out.endswith("\r\n") and read_csv(out, sep) == [["symbol", "text", "unit"]] + \
                    [list(w) for w in want]
            elif fmt == "report":
                got = markdown_tables(out)
                ok = got is not None and got[0] == "Характеристики бетона" and len(got[1]) == 2 and \
                    got[1][0] == [[ref.CLASSES[ci][0], GRADES[gi], "да" if reinforced else "нет"]] and \
                    [(r[0], r[4], r[5]) for r in got[1][1]] == want
            else:
                try:
                    doc = json.loads(out)
                except ValueError:
                    doc = None
                ok = doc == {"class": ref.CLASSES[ci][0], "grade": GRADES[gi],
                             "reinforced": reinforced,
                             "values": [{"symbol": s, "text": t, "unit": u} for s, t, u in want]}
            ok = ok and proc.returncode == 0 and proc.stderr == b""
            checker.expect("concrete " + fmt, ok, "%s -> exit %d\n%s%s" % (
                args, proc.returncode, out, proc.stderr.decode("utf-8", "replace")))


# ------------------------------------------------------------------ schedules
MARK_POOL = ["К1", "Поз. 3", "a;b", "a,b", 'say "hi"', "Ø12 верх", " x ", "2,5", "#5", "12"]


def quantity(rng, sep, kind):
    """A count or length text the calculator reads; checked with the model."""
    while True:
        r = rng.random()
        if r < 0.5:
            text = str(rng.randint(0, 40) if kind == "count" else rng.randint(0, 12000))
        elif r < 0.7:
            text = "%d%s%d" % (rng.randint(0, 999), sep, rng.randint(0, 99))
        elif r < 0.8:
            text = rng.choice(("1e2", "2E1", "1%s5e3" % sep, "+5", "007", " 7", "8 ", "%s5" % sep,
                               "3%s" % sep, "0"))
        elif r < 0.9:
            text = rng.choice(("-0", "0%s0" % sep, "00"))
        elif r < 0.97:
            text = "%d%s%d" % (rng.randint(0, 99999999), sep, rng.randint(0, 999999))
        else:
            text = rng.choice(("1e30", "3%s4e37" % sep, "1e-30", "16777217", "0%s1" % sep))
        if ref.read_single(text, sep) is not None:
            return text


def group_values(di, count, length, sep):
    """A group's area and mass as the model forms them (single precision)."""
    _, area, mass = ref.BARS[di]
    area, mass = ref.to_single(area), ref.to_single(mass)
    c, l = ref.read_single(count, sep), ref.read_single(length, sep)
    a = ref.single_of_exact(Fraction(area) * Fraction(c))
    m = ref.single_of_exact(Fraction(mass) * Fraction(c) * Fraction(l) * Fraction(0.001))
    return a, m


def random_groups(rng, sep, count):
    """Groups a schedule may hold: no negative count or length, and an area
    and a mass within single precision (anything else is a bad line)."""
    groups = []
    while len(groups) < count:
        di = rng.randrange(len(ref.BARS))
        mark = rng.choice(MARK_POOL) if rng.random() < 0.7 else ""
        c, l = quantity(rng, sep, "count"), quantity(rng, sep, "length")
        a, m = group_values(di, c, l, sep)
        if math.isfinite(a) and math.isfinite(m):
            groups.append((mark, di, c, l))
    return groups


# The window's calculator has five groups; up to that many the totals are
# summed as the window sums them, each sum stored in single precision, and
# beyond they are the exact sums of the groups' values, rounded once.
PAGE_GROUPS = 5


def sum_texts(values, groups, shown):
    """The texts of the sums of area and mass over `values` by the rule for
    a schedule of `groups` groups."""
    if groups <= PAGE_GROUPS:
        ta = tm = 0.0
        for a, m in values:
            ta, tm = single_sum(ta, a), single_sum(tm, m)
    else:
        ta = sum((Fraction(a) for a, _ in values), Fraction(0))
        tm = sum((Fraction(m) for _, m in values), Fraction(0))
    return ref.fixed_text(ta, 7, 3, shown), ref.fixed_text(tm, 7, 3, shown)


def schedule_file(rng, groups, with_mark):
    """The text of a schedule file for the groups, and the line number (from
    1) of each group's record. Random column order, names, separator,
    quoting, line ends, byte-order mark, comments and blank lines."""
    names = RUSSIAN if rng.random() < 0.5 else ENGLISH
    columns = ["diameter", "count", "length"] + (["mark"] if with_mark else [])
    rng.shuffle(columns)
    delimiter = rng.choice(("\t", ";", ","))
    end = rng.choice(("\n", "\r\n"))
    quote_all = rng.random() < 0.2
    buf = io.StringIO(newline="")
    writer = csv.writer(buf, delimiter=delimiter, lineterminator=end,
                        quoting=csv.QUOTE_ALL if quote_all else csv.QUOTE_MINIMAL)
    lines = []
    line = 1
    if rng.random() < 0.3:
        buf.write("# bar schedule" + end)
        line += 1
    writer.writerow([names[c] for c in columns])
    line += 1
    for mark, di, count, length in groups:
        while rng.random() < 0.1:
            buf.write(rng.choice(("", "# note", "   ")) + end)
            line += 1
        values = {"mark": mark, "diameter": ref.BARS[di][0], "count": count, "length": length}
        row = [values[c] for c in columns]
        if not quote_all and row[0].startswith("#"):
            # A line that starts with '#' is a comment; a mark that starts
            # with one is written quoted.
            buf.write('"%s"' % row[0].replace('"', '""'))
            buf.write(delimiter)
            writer.writerow(row[1:])
        else:
            writer.writerow(row)
        lines.append(line)
        line += 1
    text = buf.getvalue()
    if rng.random() < 0.2:
        text = "\ufeff" + text
    return text.encode("utf-8"), lines


def expected_rows(groups, sep, fmt):
    """(rows, totals) the model shows; json with '.' everywhere."""
    if fmt == "json":
        model = [(di, c.replace(sep, "."), l.replace(sep, ".")) for _, di, c, l in groups]
        rows, ta, tm = ref.recalculate(model, ".")
        texts = [(m, c.replace(sep, "."), l.replace(sep, ".")) for m, _, c, l in groups]
    else:
        rows, ta, tm = ref.recalculate([(di, c, l) for _, di, c, l in groups], sep)
        texts = [(m, c, l) for m, _, c, l in groups]
    out = []
    for (mark, count, length), (_, di, _, _), row in zip(texts, groups, rows):
        out.append([mark, ref.BARS[di][0], count, length, row[2], row[3]])
    values = [group_values(di, c, l, sep) for _, di, c, l in groups]
    return out, sum_texts(values, len(groups), "." if fmt == "json" else sep)


def single_sum(a, b):
    """a + b stored in single precision; infinities as IEEE arithmetic gives."""
    if not (math.isfinite(a) and math.isfinite(b)):
        return a + b
    return ref.single_of_exact(Fraction(a) + Fraction(b))


def expected_summary(groups, sep, fmt):
    """Each diameter's sums, and the total, by the rule of the whole schedule."""
    shown = "." if fmt == "json" else sep
    per = {}
    values = []
    for _, di, count, length in groups:
        v = group_values(di, count, length, sep)
        per.setdefault(di, []).append(v)
        values.append(v)
    rows = [[ref.BARS[di][0], *sum_texts(vs, len(groups), shown)] for di, vs in sorted(per.items())]
    return rows, sum_texts(values, len(groups), shown)


def parse_output(out, sep, fmt, summary):
    """(rows, totals) as printed, or None when the layout is wrong."""
    if fmt == "report":
        got = markdown_tables(out)
        if got is None or got[0] != "Арматурный калькулятор" or len(got[1]) != 2:
            return None
        inputs, values = got[1][0], report_values(got[1])
        rows = []
        for i, row in enumerate(inputs):
            # Group, [mark,] diameter, count, length: the mark column is there
            # when any group has a mark.
            if row[0] != str(i + 1) or len(row) not in (4, 5):
                return None
            mark = row[1] if len(row) == 5 else ""
            rows.append([mark] + row[-3:] + [values["As%d" % (i + 1)][0],
                                             values["M%d" % (i + 1)][0]])
        if len(values) != 4 * len(rows) + 2:
            return None
        return rows, (values["As"][0], values["M"][0])
    if fmt == "json":
        doc = json.loads(out)
        if summary:
            rows = [[d["diameter"], d["area"], d["mass"]] for d in doc["diameters"]]
        else:
            rows = [[g[k] for k in ("mark", "diameter", "count", "length", "area", "mass")]
                    for g in doc["groups"]]
        return rows, (doc["total"]["area"], doc["total"]["mass"])
    if fmt == "tsv":
        if not out.endswith("\n") or out.endswith("\r\n"):
            return None
        # Plain fields, but a mark holding a quote or starting with '#' is
        # quoted as in csv, so that the line reads back.
        records = [line.split("\t") for line in out.split("\n")[:-1]]
        for record in records:
            if record[0].startswith('"'):
                mark = next(csv.reader([record[0]], strict=True))[0]
                if record[0] != '"%s"' % mark.replace('"', '""'):
                    return None
                record[0] = mark
            elif record[0].startswith("#") or '"' in record[0]:
                return None
    else:
        if not out.endswith("\r\n"):
            return None
        records = read_csv(out, sep)
    head = ["diameter", "area", "mass"] if summary else \
        ["mark", "diameter", "count", "length", "area", "mass"]
    total = ["total", "", "", "", None, None] if not summary else ["total", None, None]
    if records[0] != head or len(records) < 2:
        return None
    last = records[-1]
    if len(last) != len(total) or any(t is not None and t != v for t, v in zip(total, last)):
        return None
    return records[1:-1], (last[-2], last[-1])


def schedule_case(rng, checker, sep, fmt, n):
    with_mark = rng.random() < 0.7
    groups = random_groups(rng, sep, n)
    if not with_mark:
        groups = [("", di, c, l) for _, di, c, l in groups]
    # The report holds every group; a summary by diameter has none.
    summary = rng.random() < 0.15 and fmt != "report"
    how = rng.choice(("file", "stdin", "args")) if not with_mark else rng.choice(("file", "stdin"))
    args = ["bars"]
    stdin = b""
    env = {}
    if rng.random() < 0.2:
        # The user's separator, as the window would take it.
        env = {"LC_ALL": "ru_RU.UTF-8" if sep == "," else "en_US.UTF-8"}
    else:
        args += ["--separator", sep]
    args += ["--format", fmt] + (["--summary"] if summary else [])
    tmp = None
    if how == "args":
        args += ["%s:%s:%s" % (ref.BARS[di][0], c, l) for _, di, c, l in groups]
    else:
        data, _ = schedule_file(rng, groups, with_mark)
        if how == "stdin":
            args += ["--file", "-"]
            stdin = data
        else:
            tmp = tempfile.NamedTemporaryFile(suffix=".csv", delete=False)
            tmp.write(data)
            tmp.close()
            args += ["--file", tmp.name]
    proc = checker.run(args, stdin, env)
    if tmp:
        os.unlink(tmp.name)
    out = proc.stdout.decode("utf-8")
    try:
        got = parse_output(out, sep, fmt, summary)
    except (ValueError, KeyError, IndexError, TypeError):
        got = None
    want = expected_summary(groups, sep, fmt) if summary else expected_rows(groups, sep, fmt)
    ok = proc.returncode == 0 and proc.stderr == b"" and got is not None and \
        [list(r) for r in got[0]] == want[0] and tuple(got[1]) == want[1]
    checker.expect("bars %s%s" % (fmt, " --summary" if summary else ""), ok,
                   "%s %s groups=%r -> exit %d\n%s%s\nwanted %r" % (
                       args, env, groups, proc.returncode, out,
                       proc.stderr.decode("utf-8", "replace"), want))


# ------------------------------------------------------------------ bad lines
def bad_value(rng, sep):
    other = "," if sep == "." else "."
    return rng.choice((
        ("count", "12a"), ("count", ""), ("length", "  "), ("length", "1%s5" % other),
        ("count", "1e39"), ("length", "abc"), ("diameter", "13"), ("diameter", "012"),
        ("diameter", ""), ("count", "-"), ("length", "1 0"), ("fields", None),
        ("count", "-3"), ("length", "-1%s5" % sep), ("area", "1e38"), ("mass", "1e38")))


def bad_case(rng, checker, sep, formats):
    fmt = rng.choice(formats)
    groups = random_groups(rng, sep, rng.randint(2, 40))
    bad = sorted(rng.sample(range(len(groups)), rng.randint(1, min(3, len(groups)))))
    rows = []
    for i, (mark, di, c, l) in enumerate(groups):
        values = {"mark": mark, "diameter": ref.BARS[di][0], "count": c, "length": l}
        if i in bad:
            column, text = bad_value(rng, sep)
            if column == "fields":
                values = None
            elif column == "area":
                # 50.27 cm2 x 1e38 bars passes the single-precision range.
                values.update(diameter="80", count=text)
            elif column == "mass":
                # 39.46 kg/m x 1e10 bars x 1e38 mm too.
                values.update(diameter="80", count="1e10", length=text)
            else:
                values[column] = text
        rows.append(values)
    delimiter = rng.choice(("\t", ";"))
    buf = io.StringIO(newline="")
    writer = csv.writer(buf, delimiter=delimiter, lineterminator="\n")
    writer.writerow(["mark", "diameter", "count", "length"])
    line_of = []
    for values in rows:
        if values is None:
            buf.write("12%s10\n" % delimiter)  # two fields where the header has four
        else:
            row = [values[k] for k in ("mark", "diameter", "count", "length")]
            if row[0].startswith("#"):
                row[0] = "x" + row[0]
            writer.writerow(row)
        line_of.append(len(line_of) + 2)
    with tempfile.NamedTemporaryFile(suffix=".tsv", delete=False) as tmp:
        tmp.write(buf.getvalue().encode("utf-8"))
    proc = checker.run(["bars", "--file", tmp.name, "--format", fmt, "--separator", sep])
    os.unlink(tmp.name)
    err = proc.stderr.decode("utf-8", "replace")
    out = proc.stdout.decode("utf-8", "replace")
    named = sorted(int(n) for n in re.findall(re.escape(tmp.name) + r":(\d+):", err))
    ok = proc.returncode == 1 and named == [line_of[i] for i in bad]
    # Nothing after the first bad line is shown, and there is no total: no
    # unreadable value ever shows up as a 0. The report, made of all the
    # groups, is not written at all.
    shown_groups = out.count("\n") - (1 if fmt != "json" else 0)
    if fmt == "json":
        shown_groups = out.count('"mark"')
    if fmt == "report":
        ok = ok and out == ""
    else:
        ok = ok and "total" not in out and shown_groups == bad[0]
    checker.expect("bad lines", ok, "exit %d, lines named %r, bad %r\n%s%s" % (
        proc.returncode, named, [line_of[i] for i in bad], out, err))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--program", required=True, nargs=argparse.REMAINDER,
                    help="lorit-calc, after an emulator and its options if any; last")
    ap.add_argument("--seed", type=int, default=20251213)
    ap.add_argument("--schedules", type=int, default=24,
                    help="random schedules per separator and format")
    ap.add_argument("--bad", type=int, default=40, help="schedules with bad lines")
    ap.add_argument("--formats", default=",".join(FORMATS),
                    help="the formats to compare, comma-separated (all by default)")
    ap.add_argument("--show", type=int, default=10)
    args = ap.parse_args()

    rng = random.Random(args.seed)
    checker = Checker(args.program, args.show)
    formats = args.formats.split(",")
    check_concrete(checker, rng, formats)
    for sep in SEPS:
        for fmt in formats:
            for k in range(args.schedules):
                # 1 and 40 groups always, the rest in between
                n = (1, 40)[k] if k < 2 else rng.randint(1, 40)
                schedule_case(rng, checker, sep, fmt, n)
    for _ in range(args.bad):
        bad_case(rng, checker, rng.choice(SEPS), formats)

    for kind in sorted(checker.counts):
        total, bad = checker.counts[kind]
        print("%-22s %5d runs, %d differences" % (kind, total, bad))
    print("seed %d, %d runs of %s" % (args.seed, checker.runs, " ".join(args.program)))
    for failure in checker.failures[:args.show]:
        print("DIFFERENCE " + failure)
    return 1 if checker.failures else 0


if __name__ == "__main__":
    sys.exit(main())
