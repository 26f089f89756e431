#!/usr/bin/env bash
# lorit-calc on a long bar schedule, whole process, next to a floor program
# that does the same reads and writes with std::from_chars and std::to_chars
# (bench/calc_floor.cpp) and to mawk doing the same arithmetic with printf;
# lorit-calc's peak resident memory on 10 rows and on the long schedule, in
# every format (report included); and, with valgrind, the instructions each
# program executes on the first 100000 rows.
#
#   bench/calc.sh [--install] [--rows N] [--runs N] [--before FOLDER] [build-folder]
#
#   --install  first install mawk, hyperfine and valgrind from Debian
#              (scripts/install-deps.sh bench; nothing is installed without it)
#   --rows     rows of the generated schedule (default 1000000)
#   --runs     timed runs of each program (default 10)
#   --before   a build folder of an earlier lorit-calc, measured beside this
#              one in the same runs ("before" in the tables)
#
# build-folder (default build-bench) holds calc/lorit-calc and
# bench/calc_floor: configure it with -DLORIT_BUILD_BENCHMARKS=ON in Release
# (bench/README.md). The three programs read the same generated file and
# write tab-separated lines to /dev/null; hyperfine times them side by side
# in one run (without it, a loop of /usr/bin/time runs them in turn). Peak
# memory is /usr/bin/time's %M, the median of 5 runs.
set -euo pipefail

install=0
rows=1000000
runs=10
before=
while (($#)); do
  case $1 in
    --install) install=1 ;;
    --rows) rows=$2; shift ;;
    --runs) runs=$2; shift ;;
    --before) before=$2; shift ;;
    -h | --help) sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
  shift
done
build=${1:-build-bench}
calc=$build/calc/lorit-calc
floor=$build/bench/calc_floor
for program in "$calc" "$floor" ${before:+"$before/calc/lorit-calc"}; do
  [[ -x $program ]] || { echo "missing $program: build with -DLORIT_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

if ((install)); then
  "$(dirname "$0")/../scripts/install-deps.sh" bench
fi
command -v mawk >/dev/null || { echo "mawk is not installed (--install installs it)" >&2; exit 1; }
[[ -x /usr/bin/time ]] || { echo "/usr/bin/time is not installed (package time)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)

# A schedule of diameter, count and length, tab-separated, seeded; and one
# of 10 rows for the memory comparison.
python3 - "$rows" "$work/long.tsv" <<'PY'
import random, sys
rows, path = int(sys.argv[1]), sys.argv[2]
rng = random.Random(20251213)
diameters = "3 4 5 6 8 10 12 14 16 18 20 22 25 28 32 36 40 45 50 55 60 70 80".split()
with open(path, "w") as f:
    f.write("diameter\tcount\tlength\n")
    for _ in range(rows):
        f.write("%s\t%d\t%d\n" % (rng.choice(diameters), rng.randint(1, 60), rng.randint(100, 12000)))
PY
head -11 "$work/long.tsv" >"$work/short.tsv"

calc_command="$calc bars --file $work/long.tsv --format tsv --separator ."
floor_command="$floor $work/long.tsv"
mawk_command="mawk -f $here/calc.awk $work/long.tsv"
before_command=${before:+"$before/calc/lorit-calc bars --file $work/long.tsv --format tsv --separator ."}

# The programs write the same lines: the same count, and the same fields but
# for the digits (the floor and mawk round as the C library does).
for command in "$calc_command" "$floor_command" "$mawk_command" ${before:+"$before_command"}; do
  $command | wc -l
done | uniq | awk 'END { if (NR != 1) { print "the programs write different line counts" > "/dev/stderr"; exit 1 } }'

echo "== time, $rows rows ($(du -h "$work/long.tsv" | cut -f1)), $runs runs each"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs "$runs" --style basic --export-markdown "$work/times.md" \
    -n lorit-calc "$calc_command" -n floor "$floor_command" -n mawk "$mawk_command" \
    ${before:+-n before "$before_command"} >/dev/null
  cat "$work/times.md"
else
  # Interleaved runs, median wall and user time of each.
  for ((i = 0; i < runs; ++i)); do
    for name in lorit-calc floor mawk ${before:+before}; do
      case $name in
        lorit-calc) command=$calc_command ;;
        floor) command=$floor_command ;;
        mawk) command=$mawk_command ;;
        before) command=$before_command ;;
      esac
      /usr/bin/time -f "$name %e %U" -a -o "$work/times" $command >/dev/null
    done
  done
  for name in lorit-calc floor mawk ${before:+before}; do
    awk -v n="$name" '$1 == n { print $2, $3 }' "$work/times" | sort -n |
      awk -v n="$name" '{ w[NR] = $1; u[NR] = $2 } END { m = int((NR + 1) / 2); printf "| %s | %.3f s wall | %.3f s user |\n", n, w[m], u[m] }'
  done
fi

echo "== peak resident memory (median of 5)"
for program in "$calc" ${before:+"$before/calc/lorit-calc"}; do
  name=lorit-calc
  [[ $program == "$calc" ]] || name=before
  for format in tsv text json report; do
    if [[ $name == before && $format == report ]]; then
      # Before the record was streamed it held every group: a million
      # groups took more than 2 GB and a quarter of an hour, rising.
      echo "| before | report | not measured on $rows rows |"
      continue
    fi
    for file in short long; do
      for ((i = 0; i < 5; ++i)); do
        /usr/bin/time -f "%M" "$program" bars --file "$work/$file.tsv" --format "$format" 2>&1 >/dev/null |
          tail -1
      done | sort -n | sed -n 3p >"$work/rss.$file"
    done
    short=$(cat "$work/rss.short") long=$(cat "$work/rss.long")
    awk -v n="$name" -v f="$format" -v s="$short" -v l="$long" -v r="$rows" \
      'BEGIN { printf "| %s | %s | %d KiB for 10 rows | %d KiB for %d rows | %.3f |\n", n, f, s, l, r, l / s }'
  done
done

if command -v valgrind >/dev/null; then
  echo "== instructions on the first 100000 rows (callgrind, whole process)"
  head -100001 "$work/long.tsv" >"$work/counted.tsv"
  count() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*Collected : //p'
  }
  floor_count=$(count "$floor" "$work/counted.tsv")
  for name in lorit-calc floor mawk ${before:+before}; do
    case $name in
      lorit-calc) n=$(count "$calc" bars --file "$work/counted.tsv" --format tsv --separator .) ;;
      floor) n=$floor_count ;;
      mawk) n=$(count mawk -f "$here/calc.awk" "$work/counted.tsv") ;;
      before) n=$(count "$before/calc/lorit-calc" bars --file "$work/counted.tsv" --format tsv --separator .) ;;
    esac
    awk -v name="$name" -v n="$n" -v f="$floor_count" \
      'BEGIN { printf "| %s | %.1f M | %.2f |\n", name, n / 1e6, n / f }'
  done
fi
