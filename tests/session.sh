# Shell helpers for the tests that run the program on a private desktop: a
# virtual display, a private D-Bus session and the accessibility bus.
# Sourced by the scripts of tests/atspi, tests/orca, tests/desktop and
# tests/clipboard.
#
# Every wait is bounded, and everything started here is ended by its PID.

readonly SKIP=77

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

# Ends one process that the caller started, and waits for it (bounded).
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

# Skips the test unless every named tool is installed.
need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
}

# Starts Xvfb on a display it picks itself; sets `xvfb` to its PID and
# `display` to its name. $1 is a folder for its display number and log.
start_xvfb() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  if ! wait_until 10 test -s "$work/display"; then
    cat "$work/xvfb.log" >&2
    skip "Xvfb did not start"
  fi
  display=":$(head -n1 "$work/display")"
}

bus_has_owner() {
  dbus-send --session --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q 'boolean true'
}

# Inside a private D-Bus session: starts the accessibility bus launcher and
# waits until the bus answers; sets `launcher` to its PID (empty when the
# session bus starts one on demand).
start_accessibility_bus() {
  launcher=""
  local bus_launcher
  for bus_launcher in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    if [[ -x $bus_launcher ]]; then
      "$bus_launcher" --launch-immediately </dev/null &
      launcher=$!
      break
    fi
  done
  # Once the launcher owns its name, ask it for the bus.
  [[ -z $launcher ]] || wait_until 10 bus_has_owner || skip "the AT-SPI bus launcher did not start"
  wait_until 10 dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus \
    org.a11y.Bus.GetAddress || skip "the AT-SPI bus did not come up"
}

# Runs the program with Qt's accessibility on, on X11 (never on a Wayland
# display the caller may have), with `lang` as its only locale setting; sets
# `program_pid`.
start_program() {
  local program=$1 lang=$2
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR \
    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LANG="$lang" LC_ALL= LC_NUMERIC= LANGUAGE= \
    "$program" </dev/null &
  program_pid=$!
}

# The outcome of a reader that ran against the program started by
# start_program, from the reader's exit status $1: a failure also when the
# program ended under it, or when the reader ran out of time (a timeout is
# a failure of the test, not an environment problem).
reader_outcome() {
  local status=$1
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid"
    echo "FAIL  the program ended during the test (status $?)"
    program_pid=""
    ((status == 0)) && status=1
  fi
  ((status == 124 || status == 137)) && status=1
  return "$status"
}

# The decimal separator the program shows under `lang`.
separator_for() {
  case $1 in
    en* | C*) echo "." ;;
    *) echo "," ;;
  esac
}
