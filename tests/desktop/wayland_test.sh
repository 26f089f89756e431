#!/usr/bin/env bash
# Runs the program on a real Wayland compositor (weston, headless, with
# XWayland) as on a Wayland desktop: the window is shown through Qt's Wayland
# platform plugin, and a Qt whose plugin folder lacks that plugin (a system
# without qt6-wayland) says so in the user's language where the compositor
# answers, and starts through XWayland without Qt's note about the plugin.
#
# Usage: wayland_test.sh PROGRAM QT_PLUGIN_DIR [SCREENSHOT_DIR]
# The screenshot of the window on Wayland is left in SCREENSHOT_DIR when given.
# Exit status: 0 passed, 1 failed, 77 when weston, XWayland or Qt's Wayland
# plugin is not installed here. Every wait is bounded; everything started
# here is ended by its PID.
set -u
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../session.sh
source "$here/../session.sh"
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
plugins=$2
shots=${3:-}

need_tools weston weston-screenshooter Xwayland xdotool python3 timeout
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  skip "Qt's Wayland platform plugin is not in $plugins/platforms"

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-wayland.XXXXXX")
weston_pid="" program_pid=""
cleanup() {
  stop "$program_pid"
  stop "$weston_pid"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A private runtime folder holds the compositor's socket.
runtime=$work/runtime
mkdir -m 700 "$runtime"
socket=lorit-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --width=640 \
  --height=480 --idle-time=0 --no-config --socket=$socket --xwayland --debug \
  </dev/null >"$work/weston.log" 2>&1 &
weston_pid=$!
# --debug lets weston-screenshooter in; XWayland starts on the first X client.
if ! wait_until 10 test -S "$runtime/$socket" ||
  ! wait_until 10 grep -q 'xserver listening on display' "$work/weston.log"; then
  cat "$work/weston.log" >&2
  skip "weston did not start"
fi
xdisplay=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)

# Each run starts from a clean environment: the compositor, the locale and
# what the case adds.
base=(env -i "PATH=$PATH" "HOME=$work" "XDG_RUNTIME_DIR=$runtime")
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# A copy of the program whose Qt looks for plugins in a folder holding all of
# the system's plugins but the Wayland ones, as where qt6-wayland is missing;
# Qt reads the plugin folder from qt.conf beside the program.
mkdir -p "$work/no-wayland/bin" "$work/no-wayland/plugins/platforms"
for entry in "$plugins"/*; do
  case ${entry##*/} in platforms | wayland-*) ;; *) ln -s "$entry" "$work/no-wayland/plugins/" ;; esac
done
for entry in "$plugins"/platforms/*; do
  case ${entry##*/} in libqwayland*) ;; *) ln -s "$entry" "$work/no-wayland/plugins/platforms/" ;; esac
done
cp "$program" "$work/no-wayland/bin/lorit"
printf '[Paths]\nPlugins=%s\n' "$work/no-wayland/plugins" >"$work/no-wayland/bin/qt.conf"
without_plugin=$work/no-wayland/bin/lorit

# 1. The window on Wayland, in a Wayland session with no X display: the
#    compositor maps its surface on its output (the client's protocol log
#    shows the title and the surface entering the output), and the screen
#    shows it.
# The desktop as the compositor's shell draws it, once two screenshots agree.
screenshot() {
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) &&
    mv "$work"/wayland-screenshot-*.png "$work/$1.png"
}
desktop_drawn() {
  screenshot before || return 1
  python3 "$here/screen_change.py" "$work/previous.png" "$work/before.png" 1 >/dev/null
  local changed=$?
  mv "$work/before.png" "$work/previous.png"
  ((changed == 1))
}
screenshot previous && wait_until 10 desktop_drawn || skip "weston's screenshots do not settle"
mv "$work/previous.png" "$work/before.png"
"${base[@]}" WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland LANG=ru_RU.UTF-8 WAYLAND_DEBUG=client \
  "$program" </dev/null >"$work/window.out" 2>"$work/window.err" &
program_pid=$!
title_set() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Лорит 1\.0")' "$work/window.err"; }
on_output() { grep -q 'wl_surface@[0-9]*\.enter(wl_output@' "$work/window.err"; }
if wait_until 20 title_set && wait_until 20 on_output; then
  sleep 1 # the first frame after the surface is placed
  screenshot after
  # The window is 441x273 pixels and more with its frame; at least half of
  # that must have changed on the screen.
  if ! change=$(python3 "$here/screen_change.py" "$work/before.png" "$work/after.png" 60000); then
    fail "wayland_window: the screen does not show the window: $change"
  else
    echo "ok   wayland_window: shown on Wayland, $change"
  fi
  if [[ -n $shots && -f $work/after.png ]]; then
    mkdir -p "$shots" && cp "$work/after.png" "$shots/wayland-window.png"
  fi
  grep -q 'Could not find the Qt platform plugin' "$work/window.err" &&
    fail "wayland_window: Qt's plugin note on stderr"
else
  fail "wayland_window: the window was not shown on Wayland"
  grep -v '^\[' "$work/window.err" | head -n 20
fi
stop "$program_pid"
program_pid=""

# check NAME STATUS PATTERN ABSENT -- ENV...: the copy without the plugin,
# started with ENV, exits with STATUS, its stderr matches PATTERN and lacks
# ABSENT, its stdout is empty.
check() {
  local name=$1 want=$2 pattern=$3 absent=$4
  shift 5
  timeout 20 "${base[@]}" "$@" "$without_plugin" </dev/null >"$work/out" 2>"$work/err"
  local status=$? why=""
  [[ $status == "$want" ]] || why+=" exit status $status, expected $want;"
  grep -Eq -- "$pattern" "$work/err" || why+=" stderr lacks /$pattern/;"
  ! grep -Eq -- "$absent" "$work/err" || why+=" stderr has /$absent/;"
  [[ ! -s $work/out ]] || why+=" stdout is not empty;"
  if [[ -n $why ]]; then
    fail "$name:$why"
    sed 's/^/  stderr: /' "$work/err"
  else
    echo "ok   $name"
  fi
}

# 2. No plugin, a live compositor and no X display: the message names the
#    plugin and its package in the user's language, whichever way Wayland
#    was chosen.
live=(WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland)
en='^Лорит cannot open the Wayland display lorit-test: .*Wayland platform plugin'
ru='^Программа «Лорит» не может открыть дисплей Wayland lorit-test: не установлен'
nodisplay='DISPLAY and|DISPLAY и|Qt platform plugin'
# name                     status pattern           absent          env
check no_plugin_english        1 "$en"              "$nodisplay" -- "${live[@]}" LANG=en_US.UTF-8
check no_plugin_russian        1 "$ru"              "$nodisplay" -- "${live[@]}" LANG=ru_RU.UTF-8
check no_plugin_package        1 'qt6-wayland'      "$nodisplay" -- "${live[@]}" LANG=ru_RU.UTF-8
check no_plugin_asked_for      1 "$en"              "$nodisplay" -- "${live[@]}" LANG=en_US.UTF-8 QT_QPA_PLATFORM=wayland
check no_plugin_no_session     1 '"wayland"'        "$nodisplay" -- WAYLAND_DISPLAY=$socket LANG=en_US.UTF-8
# A compositor that does not answer is a missing display, not a missing plugin.
check no_plugin_dead_wayland   1 '^Лорит needs a graphical display' 'qt6-wayland' -- \
  WAYLAND_DISPLAY=gone XDG_SESSION_TYPE=wayland LANG=en_US.UTF-8

# 3. No plugin in a Wayland session where XWayland runs: the window starts
#    on X11, and Qt's note about the missing plugin is not passed on.
if [[ -z $xdisplay ]]; then
  fail "xwayland: weston named no X display"
else
  "${base[@]}" DISPLAY="$xdisplay" "${live[@]}" LANG=ru_RU.UTF-8 \
    "$without_plugin" </dev/null >"$work/x.out" 2>"$work/x.err" &
  program_pid=$!
  if ! DISPLAY=$xdisplay timeout 20 xdotool search --sync --onlyvisible --class lorit >/dev/null; then
    fail "xwayland: no window appeared on XWayland"
  elif ! kill -0 "$program_pid" 2>/dev/null; then
    fail "xwayland: the program ended"
  elif [[ -s $work/x.err ]]; then
    fail "xwayland: stderr not empty: $(head -c 400 "$work/x.err")"
  else
    echo "ok   xwayland: started on XWayland without a word"
  fi
  stop "$program_pid"
  program_pid=""
fi

((failures == 0))
