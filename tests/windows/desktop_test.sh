#!/usr/bin/env bash
# The window as a Windows user first sees it: lorit.exe started from the
# unpacked zip in a new Wine prefix, on Wine's desktop in Xvfb, under Russian
# regional settings. Checks that its title is "Лорит 1.0", that each of its
# three pages is drawn (Ctrl+Tab moves between them) and differs from the
# others, and that it closes; leaves the screenshots in SCREENSHOT_DIR.
#
# Usage: desktop_test.sh ZIP SCREENSHOT_DIR
# Not -e: the shared helpers of session.sh end processes that may be gone.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../session.sh"
zip=$1 shots=$2
[[ -f $zip ]] || skip "no $zip yet: scripts/package-windows.sh makes it"
need_tools Xvfb xwd xdotool wine python3

work=$(mktemp -d)
xvfb= app=
cleanup() {
  stop "$app"
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT

python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$work" ||
  exit 1
folder=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'lorit-*')
bash "$here/prefix.sh" "$work/prefix" "$work/locales" || exit 1
start_xvfb "$work"
# The prefix's Wine server stays until the end (ended by cleanup); its own
# programs start with the window, on the display, writing into its log.
WINEPREFIX=$work/prefix wineserver -p

env DISPLAY="$display" LC_ALL=ru_RU.UTF-8 LOCPATH="$work/locales" WINEPREFIX="$work/prefix" \
  WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine "$folder/lorit.exe" \
  >"$work/lorit.log" 2>&1 &
app=$!

export DISPLAY=$display
if ! wait_until 90 xdotool search --name '^Лорит'; then
  cat "$work/lorit.log" >&2
  echo "FAIL no window of Лорит appeared" >&2
  exit 1
fi
window=$(xdotool search --name '^Лорит' | head -n1)
title=$(xdotool getwindowname "$window")
failures=0
if [[ $title == "Лорит 1.0" ]]; then
  echo "ok   title: $title"
else
  echo "FAIL title: '$title', expected 'Лорит 1.0'"
  failures=$((failures + 1))
fi

# A page once two screenshots of it agree (the window has settled).
shoot() {
  local name=$1 tries=20
  while ((tries-- > 0)); do
    sleep 0.5
    xwd -silent -id "$window" >"$work/$name.xwd" || continue
    colours=$(python3 "$here/xwd_to_png.py" "$work/$name.xwd" "$work/$name.png")
    [[ -f $work/$name.previous.png ]] && cmp -s "$work/$name.png" "$work/$name.previous.png" && return 0
    cp "$work/$name.png" "$work/$name.previous.png"
  done
  return 0
}

xdotool windowfocus --sync "$window" 2>/dev/null || true
mkdir -p "$shots"
pages=(calculator concrete about)
for i in 0 1 2; do
  ((i == 0)) || xdotool key --window "$window" ctrl+Tab
  shoot "${pages[i]}"
  cp "$work/${pages[i]}.png" "$shots/windows-${pages[i]}.png"
  # A drawn page has captions, fields and frames in many shades.
  if ((colours < 20)); then
    echo "FAIL page ${pages[i]}: only $colours colours, not drawn"
    failures=$((failures + 1))
  else
    echo "ok   page ${pages[i]} drawn ($colours colours)"
  fi
done
for pair in "calculator concrete" "concrete about" "calculator about"; do
  set -- $pair
  if python3 "$here/../desktop/screen_change.py" "$work/$1.png" "$work/$2.png" 500 >/dev/null; then
    echo "ok   pages $1 and $2 differ"
  else
    echo "FAIL pages $1 and $2 look the same"
    failures=$((failures + 1))
  fi
done

# Closing the window ends the program.
xdotool key --window "$window" alt+F4
if wait_until 20 bash -c "! kill -0 $app"; then
  echo "ok   closed"
else
  echo "FAIL the program did not end when its window was closed"
  failures=$((failures + 1))
fi
echo "screenshots: $shots/windows-*.png"
((failures == 0))
