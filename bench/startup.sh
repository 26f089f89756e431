#!/usr/bin/env bash
# Start-up of the program to its first painted frame against a plain Qt
# program that shows an empty window the same way: runs each several times
# under /usr/bin/time -v and prints the median wall time and peak memory of
# both and their ratios.
#
#   bench/startup.sh [build-folder] [runs]
#
# The build folder holds bench/startup_probe and bench/empty_window (built
# with -DLORIT_BUILD_BENCHMARKS=ON); runs defaults to 15. The platform is
# QT_QPA_PLATFORM, offscreen unless set; with STARTUP_XVFB=1 both programs
# run under one Xvfb display on the xcb platform instead.
set -euo pipefail

build=${1:-build-bench}
runs=${2:-15}
probe=$build/bench/startup_probe
empty=$build/bench/empty_window
for program in "$probe" "$empty"; do
  [[ -x $program ]] || { echo "missing $program: build with -DLORIT_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

if [[ ${STARTUP_XVFB:-0} == 1 && -z ${STARTUP_IN_XVFB:-} ]]; then
  # One display for all runs, so the server's start is in neither figure.
  exec env STARTUP_IN_XVFB=1 QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Qt wants a private runtime folder; without one it warns on every run.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# One run: wall time in microseconds from the monotonic clock (finer than
# time's centiseconds) and peak resident memory in KiB from time -v.
measure() {
  local program=$1 start end
  start=$(date +%s%N)
  /usr/bin/time -v -o "$work/time" "$program" 2>/dev/null
  end=$(date +%s%N)
  local rss
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time")
  echo "$(((end - start) / 1000)) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# Interleaved, so a change of load on the machine falls on both alike.
"$empty" >/dev/null 2>&1 || true  # warm the file cache
"$probe" >/dev/null 2>&1 || true
: >"$work/probe"
: >"$work/empty"
for ((i = 0; i < runs; ++i)); do
  measure "$probe" >>"$work/probe"
  measure "$empty" >>"$work/empty"
done

probe_ms=$(cut -d' ' -f1 "$work/probe" | median)
empty_ms=$(cut -d' ' -f1 "$work/empty" | median)
probe_kb=$(cut -d' ' -f2 "$work/probe" | median)
empty_kb=$(cut -d' ' -f2 "$work/empty" | median)

echo "platform $QT_QPA_PLATFORM, $runs runs each, medians; load: $(uptime | sed 's/.*load average: //')"
awk -v pt="$probe_ms" -v et="$empty_ms" -v pk="$probe_kb" -v ek="$empty_kb" 'BEGIN {
  printf "%-14s %10s %14s\n", "", "wall ms", "peak RSS KiB"
  printf "%-14s %10.1f %14d\n", "program", pt / 1000, pk
  printf "%-14s %10.1f %14d\n", "empty window", et / 1000, ek
  printf "%-14s %10.2f %14.2f\n", "ratio", pt / et, pk / ek
}'
