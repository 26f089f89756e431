#!/usr/bin/env python3
"""Instructions per value of every bench_numtext line, counted by callgrind.

Runs each line alone under `valgrind --tool=callgrind` for one iteration
(--benchmark_min_time=0), collecting only inside the line's benchmark
function, with every symbol bound at start (LD_BIND_NOW) so that no lazy
binding is counted. The calls that fetch or build the value sets and report
the counters (Set, Texts, Finish) are subtracted; what is left is the loop
over the set, which is divided by the set's size (the counter "values").
Instruction counts are exact and repeatable, unlike times on a shared
machine; the ratios printed are each line's count over its floor's.

    bench/numtext_callgrind.py build-bench [FILTER]
"""
import json
import os
import re
import subprocess
import sys
import tempfile

# The floor of each line, by the function that runs it.
FLOORS = {
    "GeneralText17": "ToChars17",
    "WriteGeneralText17": "ToChars17",
    "FixedText7x3": "ToChars17",
    "WriteFixedText7x3": "ToChars17",
    "ReadNumber": "FromChars",
    "ReadSingle": "FromCharsFloat",
}
SETUP = ("Set(", "Texts(", "Finish(")
ANONYMOUS = "(anonymous namespace)::"


def parse(path, function):
    """Collected total, the cost of setup calls made by `function`, and how
    many times `function` was entered."""
    total = None
    setup = 0
    entered = 0
    fn = cfn = None
    calls = 0
    call_pending = False
    own = ANONYMOUS + function + "("
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("fn="):
                fn = line[3:].strip()
            elif line.startswith("cfn="):
                cfn = line[4:].strip()
            elif line.startswith("calls="):
                calls = int(line[6:].split()[0])
                call_pending = True
            elif call_pending and line[:1].isdigit():
                call_pending = False
                if cfn.startswith(own) and not fn.startswith(own):
                    entered += calls
                if fn.startswith(own) and cfn.startswith(ANONYMOUS) and \
                        cfn[len(ANONYMOUS):].startswith(SETUP):
                    setup += int(line.split()[1])
            elif line.startswith("totals:") or line.startswith("summary:"):
                total = int(line.split()[1])
    if total is None:
        sys.exit(f"{path}: no totals")
    return total, setup, entered


def measure(binary, name):
    function = name.split("/")[0]
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "callgrind.out")
        report = os.path.join(scratch, "report.json")
        env = dict(os.environ, LD_BIND_NOW="1")
        subprocess.run(
            ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
             "--compress-strings=no", "--compress-pos=no",
             "--toggle-collect=" + ANONYMOUS + function + "(*", binary,
             "--benchmark_filter=^" + re.escape(name) + "$", "--benchmark_min_time=0",
             "--benchmark_out=" + report, "--benchmark_out_format=json"],
            check=True, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(report, encoding="utf-8") as f:
            runs = json.load(f)["benchmarks"]
        if len(runs) != 1:
            sys.exit(f"{name}: {len(runs)} runs reported, expected one")
        values = runs[0]["iterations"] * runs[0]["values"]
        total, setup, entered = parse(out, function)
        if entered != 1:
            sys.exit(f"{name}: the benchmark function ran {entered} times, expected once")
    return (total - setup) / values


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    binary = os.path.join(sys.argv[1], "bench", "bench_numtext")
    pattern = sys.argv[2] if len(sys.argv) > 2 else "."
    names = subprocess.run([binary, "--benchmark_list_tests", "--benchmark_filter=" + pattern],
                           check=True, capture_output=True, text=True).stdout.split()
    per_value = {}
    for name in names:
        per_value[name] = measure(binary, name)
        print(f"{name:28} {per_value[name]:9.1f}", file=sys.stderr, flush=True)
    print(f"{'Line':28} {'Ir/value':>9} {'Floor':>9} {'Ratio':>6}")
    for name, count in per_value.items():
        function, _, which = name.partition("/")
        floor = per_value.get(f"{FLOORS.get(function)}/{which}")
        if floor:
            print(f"{name:28} {count:9.1f} {floor:9.1f} {count / floor:6.2f}")
        else:
            print(f"{name:28} {count:9.1f}")


if __name__ == "__main__":
    main()
