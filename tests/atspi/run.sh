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

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session.sh"

# Inside the private D-Bus session: the accessibility bus, the program and
# the reader.
inside_session() {
  local program=$1 lang=$2 python=$3
  launcher="" program_pid=""
  trap 'stop "$program_pid"; stop "$launcher"' EXIT
  trap 'exit 1' INT TERM

  start_accessibility_bus
  start_program "$program" "$lang"

  PYTHONUTF8=1 PYTHONIOENCODING=utf-8 PYTHONDONTWRITEBYTECODE=1 timeout -k 5 60 \
    "$python" "$here/read_window.py" --pid "$program_pid" --separator "$(separator_for "$lang")" \
    --timeout 20 </dev/null
  reader_outcome $?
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

need_tools Xvfb dbus-run-session dbus-send xdotool timeout

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-atspi.XXXXXX")
xvfb=""
cleanup() {
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work"

# A private runtime folder keeps this run's bus sockets apart from any other.
mkdir -m 700 "$work/runtime"
DISPLAY=$display XDG_RUNTIME_DIR="$work/runtime" \
  timeout -k 5 80 dbus-run-session -- bash "$here/run.sh" --inside-session \
  "$program" "$lang" "$python" </dev/null
status=$?
((status == 124 || status == 137)) && status=1
exit "$status"
