#!/usr/bin/env bash
# Qt's window options given with an equals sign, as the manual page allows,
# take effect on a real X display (Xvfb): the window's place, size and title
# as the X server reports them.
#
# Usage: qt_options_test.sh PROGRAM
# Exit status: 0 passed, 1 failed, 77 when Xvfb or xdotool is missing. Every
# wait is bounded; everything started here is ended by its PID.
set -u
program=$1
for tool in Xvfb xdotool timeout; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-options.XXXXXX")
xvfb="" window_pid=""
stop() {
  [[ -n $1 ]] || return 0
  kill -TERM "$1" 2>/dev/null && wait "$1" 2>/dev/null
  return 0
}
trap 'stop "$window_pid"; stop "$xvfb"; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
  </dev/null >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "skipped: Xvfb did not start"; exit 77; }
display=":$(head -n1 "$work/display")"

failures=0
# check NAME EXPECTED -- ARGS: the window's "title|x,y|wxh" after starting
# the program with ARGS.
check() {
  local name=$1 want=$2
  shift 3
  mkdir -p -m 700 "$work/runtime"
  env -i "PATH=$PATH" "HOME=$work" XDG_RUNTIME_DIR="$work/runtime" DISPLAY="$display" LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=xcb \
    "$program" "$@" </dev/null >/dev/null 2>"$work/err" &
  window_pid=$!
  local id got=""
  id=$(DISPLAY=$display timeout 20 xdotool search --sync --onlyvisible --pid "$window_pid" | tail -n1)
  if [[ -n $id ]]; then
    sleep 0.3
    local title geometry
    title=$(DISPLAY=$display xdotool getwindowname "$id")
    geometry=$(DISPLAY=$display xdotool getwindowgeometry --shell "$id")
    eval "$geometry"
    got="$title|$X,$Y|${WIDTH}x$HEIGHT"
  fi
  stop "$window_pid"
  window_pid=""
  if [[ $got == "$want" ]]; then
    echo "ok   $name"
  else
    echo "FAIL $name: got '$got', expected '$want'; stderr: $(head -c 300 "$work/err")"
    failures=$((failures + 1))
  fi
}

# The window is 441x273 and centred on the 1024x768 screen unless told
# (the half pixels of (1024 - 441) / 2 and (768 - 273) / 2 rounded up).
check as_is            'Лорит 1.0|292,248|441x273' --
check geometry_equals  'Лорит 1.0|40,50|500x300' -- -qwindowgeometry=500x300+40+50
check geometry_dashes  'Лорит 1.0|60,70|441x273' -- --qwindowgeometry=+60+70
check x11_geometry     'Лорит 1.0|70,80|441x273' -- -geometry=+70+80
check title_equals     'Проба — Лорит 1.0|292,248|441x273' -- --qwindowtitle=Проба
check x11_title        'Проба — Лорит 1.0|292,248|441x273' -- -title Проба

((failures == 0))
