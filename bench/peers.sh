#!/usr/bin/env bash
# Start-up of the program next to an empty Qt window and to other programs a
# user might run instead: the time from starting each whole process until its
# first top-level window is mapped, and the process's peak resident memory.
# All run in turn on one Xvfb display, interleaved, and the medians are shown.
#
#   bench/peers.sh [--install] [--runs N] [--settle S] [build-folder] [program...]
#
#   --install  first install the Debian packages of the named programs that
#              are missing (apt-get; nothing is installed without it)
#   --runs     runs of each program (default 15)
#   --settle   seconds each program keeps running after its window is mapped,
#              so that its peak memory covers a finished start (default 0.5)
#
# build-folder (default build-bench) holds lorit and bench/empty_window; the
# programs are commands on PATH, e.g. speedcrunch galculator. Each program is
# ended with SIGTERM after the settle time; the empty window ends by itself
# after its first frame. Wall time is measured from just before the process
# is started to the MapNotify event of its first window that is not an
# override-redirect popup, read from the X server by a client that listens to
# the root window; peak memory is /usr/bin/time's %M of the process.
set -euo pipefail

install=0
runs=15
settle=0.5
while (($#)); do
  case $1 in
    --install) install=1 ;;
    --runs) runs=$2; shift ;;
    --settle) settle=$2; shift ;;
    -h | --help) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
  esac
  shift
done
build=${1:-build-bench}
(($#)) && shift
peers=("$@")

lorit=$build/lorit
empty=$build/bench/empty_window
for program in "$lorit" "$empty"; do
  [[ -x $program ]] || { echo "missing $program: build with -DLORIT_BUILD_BENCHMARKS=ON" >&2; exit 1; }
done

if ((install)) && ((${#peers[@]})); then
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  missing=()
  for p in "${peers[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if ((${#missing[@]})); then
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
      "${missing[@]}"
  fi
fi
for p in "${peers[@]}"; do
  command -v "$p" >/dev/null || { echo "$p is not installed (--install installs it)" >&2; exit 1; }
done

if [[ -z ${PEERS_IN_XVFB:-} ]]; then
  # One display for all runs, so the server's start is in no figure.
  exec env PEERS_IN_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$0" --runs "$runs" --settle "$settle" "$build" "${peers[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
  export XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
export QT_QPA_PLATFORM=xcb

# Program names as shown, then the commands; argv is split on spaces.
names=("Лорит" "empty Qt window")
commands=("$lorit" "$empty")
for p in "${peers[@]}"; do
  names+=("$p")
  commands+=("$(command -v "$p")")
done

python3 - "$runs" "$settle" "$work" "$(uptime | sed 's/.*load average: //')" \
  "${#names[@]}" "${names[@]}" "${commands[@]}" <<'EOF'
import ctypes, os, select, signal, statistics, subprocess, sys, time

runs, settle, work, load = int(sys.argv[1]), float(sys.argv[2]), sys.argv[3], sys.argv[4]
n = int(sys.argv[5])
names, commands = sys.argv[6:6 + n], sys.argv[6 + n:6 + 2 * n]

x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x.XPending.argtypes = [ctypes.c_void_p]
x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x.XConnectionNumber.argtypes = [ctypes.c_void_p]
display = x.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the X display")
SUBSTRUCTURE_NOTIFY_MASK, MAP_NOTIFY = 1 << 19, 19
x.XSelectInput(display, x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_MASK)
x.XSync(display, 0)
fd = x.XConnectionNumber(display)
event = (ctypes.c_long * 24)()  # XEvent is a union of 24 longs


def drain():
    while x.XPending(display):
        x.XNextEvent(display, event)


def wait_for_map(deadline):
    """Monotonic time of the next MapNotify of a window that is not an
    override-redirect popup, or None when the deadline passes."""
    while True:
        while x.XPending(display):
            now = time.monotonic()
            x.XNextEvent(display, event)
            # XMapEvent: type, serial, send_event, display, event, window, override_redirect
            if ctypes.c_int.from_buffer(event, 0).value == MAP_NOTIFY and \
                    ctypes.c_int.from_buffer(event, 48).value == 0:
                return now
        left = deadline - time.monotonic()
        if left <= 0:
            return None
        select.select([fd], [], [], left)


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(c) for c in f.read().split()]
    except OSError:
        return []


def measure(command):
    out = os.path.join(work, "time")
    drain()
    start = time.monotonic()
    timer = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", out] + command.split(),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = wait_for_map(start + 30)
    if mapped is not None:
        time.sleep(settle)
    for child in children(timer.pid):  # the program, not time itself
        try:
            os.kill(child, signal.SIGTERM)
        except ProcessLookupError:
            pass
    try:
        timer.wait(10)
    except subprocess.TimeoutExpired:
        for child in children(timer.pid):
            os.kill(child, signal.SIGKILL)
        timer.wait()
    with open(out) as f:
        kib = int(f.read().split()[-1])
    return (None if mapped is None else (mapped - start) * 1000), kib


for command in commands:  # warm the file cache
    measure(command)
times = [[] for _ in commands]
memory = [[] for _ in commands]
for _ in range(runs):  # interleaved, so a change of load falls on all alike
    for i, command in enumerate(commands):
        ms, kib = measure(command)
        if ms is None:
            sys.exit(f"{names[i]}: no window mapped within 30 s")
        times[i].append(ms)
        memory[i].append(kib)

print(f"xcb on Xvfb, {runs} runs each, medians; load before: {load}; "
      f"after: {os.getloadavg()[0]:.2f}, {os.getloadavg()[1]:.2f}, {os.getloadavg()[2]:.2f}")
base_ms, base_kib = statistics.median(times[0]), statistics.median(memory[0])
print(f"{'':18} {'to mapped, ms':>14} {'peak RSS KiB':>13} {'time / Лорит':>13} {'RSS / Лорит':>12}")
for i, name in enumerate(names):
    ms, kib = statistics.median(times[i]), statistics.median(memory[i])
    print(f"{name:18} {ms:14.1f} {kib:13.0f} {ms / base_ms:13.2f} {kib / base_kib:12.2f}")
EOF
