#!/usr/bin/env bash
# Runs the program on a private virtual display with a private D-Bus session
# and accessibility bus, and reads it from outside through AT-SPI
# (read_window.py) as a screen reader does.
#
# Usage: run.sh PROGRAM LANG [PYTHON]    e.g. run.sh build/lorit ru_RU.UTF-8
# Exit status: 0 passed, 1 failed, 77 when the display or the accessibility
# bus cannot be brought up here (an environment problem, not a fault).
#
# Every wait is bounded, and everything started here is ended by its PID.
set -u

readonly SKIP=77
here=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "skipped: $*" >&2
  exit "$SKIP"
}

# Polls a command for up to $1 seconds; true once it succeeds.
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Ends one process that this script started, and waits for it (bounded).
stop() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill -TERM "$pid" 2>/dev/null || return 0
  local tries=30
  while ((tries-- > 0)) && kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 0
}

bus_has_owner() {
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# Inside the private D-Bus session: the accessibility bus, the program and
# the reader.
inside_session() {
  local program=$1 lang=$2 python=$3
  launcher="" program_pid=""
  trap 'stop "$program_pid"; stop "$launcher"' EXIT
  trap 'exit 1' INT TERM

  local bus_launcher
  for bus_launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [[ -x $bus_launcher ]]; then
      "$bus_launcher" --launch-immediately </dev/null &
      launcher=$!
      break
    fi
  done
  # Once the launcher owns its name, ask it for the bus (without the launcher
  # binary the session bus may still start one on demand).
  [[ -z $launcher ]] || wait_until 10 bus_has_owner || skip "the AT-SPI bus launcher did not start"
  wait_until 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress || skip "the AT-SPI bus did not come up"

  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LANG="$lang" LC_ALL= LC_NUMERIC= LANGUAGE= \
    "$program" </dev/null &
  program_pid=$!

  local separator=","
  [[ $lang == en* || $lang == C* ]] && separator="."
  PYTHONUTF8=1 PYTHONIOENCODING=utf-8 PYTHONDONTWRITEBYTECODE=1 timeout -k 5 60 \
    "$python" "$here/read_window.py" --pid "$program_pid" --separator "$separator" \
    --timeout 20 </dev/null
  local status=$?
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    echo "FAIL  the program ended during the test (status $?)"
    program_pid=""
    ((status == 0)) && status=1
  fi
  # A timeout is a failure of the test, not an environment problem.
  ((status == 124 || status == 137)) && status=1
  return "$status"
}

if [[ ${1:-} == --inside-session ]]; then
  shift
  inside_session "$@"
  exit $?
fi

program=${1:?usage: run.sh PROGRAM LANG [PYTHON]}
lang=${2:?usage: run.sh PROGRAM LANG [PYTHON]}
python=${3:-/usr/bin/python3}
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
[[ -x $program ]] || { echo "FAIL  no program at $program"; exit 1; }

for tool in Xvfb dbus-run-session dbus-send xdotool timeout; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-atspi.XXXXXX")
xvfb=""
cleanup() {
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! wait_until 10 test -s "$work/display"; then
  cat "$work/xvfb.log" >&2
  skip "Xvfb did not start"
fi
display=":$(head -n1 "$work/display")"

# A private runtime folder keeps this run's bus sockets apart from any other.
mkdir -m 700 "$work/runtime"
DISPLAY=$display XDG_RUNTIME_DIR="$work/runtime" \
  timeout -k 5 80 dbus-run-session -- bash "$here/run.sh" --inside-session \
  "$program" "$lang" "$python" </dev/null
status=$?
((status == 124 || status == 137)) && status=1
exit "$status"
