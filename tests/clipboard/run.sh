#!/usr/bin/env bash
# Copies both working pages of the running program to the real X clipboard
# on a private virtual display, reads both formats back with xclip, and
# opens each in LibreOffice Calc (headless) under a Russian locale, as a
# user pasting into a Russian spreadsheet: the numbers must be numbers.
#
# Usage: run.sh PROGRAM [PYTHON]
# Exit status: 0 passed, 1 failed, 77 when the display cannot be brought up
# here (an environment problem, not a fault).
#
# Every wait is bounded, and everything started here is ended by its PID.
set -u

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../session.sh
source "$here/../session.sh"
program=${1:?usage: run.sh PROGRAM [PYTHON]}
python=${2:-python3}
failures=0

fail() {
  echo "FAIL  $*"
  failures=$((failures + 1))
}

for tool in Xvfb xdotool xclip soffice timeout; do
  command -v "$tool" >/dev/null || { echo "FAIL  $tool is not installed"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-clipboard.XXXXXX")
xvfb="" lorit=""
cleanup() {
  stop "$lorit"
  stop "$xvfb"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work"
export DISPLAY=$display
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# The user's locale gives the decimal comma.
env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u LC_ALL -u LC_NUMERIC -u LANGUAGE \
  QT_QPA_PLATFORM=xcb LANG=ru_RU.UTF-8 "$program" </dev/null >"$work/lorit.log" 2>&1 &
lorit=$!
window=""
find_window() { window=$(xdotool search --class lorit | head -n1) && [[ -n $window ]]; }
if ! wait_until 20 find_window; then
  cat "$work/lorit.log" >&2
  echo "FAIL  the window did not appear"
  exit 1
fi
xdotool windowfocus --sync "$window" || { echo "FAIL  the window took no focus"; exit 1; }

has_html() { xclip -selection clipboard -o -t TARGETS | grep -qx text/html; }

# Copies the page in front with its chord and keeps both formats.
copy_page() {
  local name=$1
  xclip -selection clipboard -i /dev/null  # an empty clipboard owned by xclip
  sleep 0.2
  xdotool key ctrl+shift+c
  if ! wait_until 10 has_html; then
    fail "$name: no HTML on the clipboard after Ctrl+Shift+C"
    return 1
  fi
  timeout 10 xclip -selection clipboard -o -t UTF8_STRING >"$work/$name.tsv"
  timeout 10 xclip -selection clipboard -o -t text/html >"$work/$name.html"
}

# The calculator: from the page tabs, Tab Tab reaches the first count, Tab
# the first length; 12 bars of 3 mm, 1500 mm long. The chord is pressed
# inside the length field.
xdotool key Tab Tab 1 2 Tab 1 5 0 0
copy_page calculator
expected_calculator=$'Диаметр, мм\tКол-во\tДлина, мм\tПлощадь, см2\tМасса, кг
3\t12\t1500\t0,852\t0,936
3\t0\t1000\t0,000\t0,000
3\t0\t1000\t0,000\t0,000
3\t0\t1000\t0,000\t0,000
3\t0\t1000\t0,000\t0,000
Всего\t\t\t0,852\t0,936'
[[ $(cat "$work/calculator.tsv") == "$expected_calculator" ]] ||
  fail "calculator text: $(cat -A "$work/calculator.tsv")"

# The concrete page as the program starts: C8/10, "П1, П2", reinforced.
xdotool key ctrl+Tab
sleep 0.3
copy_page concrete
expected_concrete=$'Класс бетона\tC8/10\t
Марка по удобоукладываемости\tП1, П2\t
железобетон\tда\t
fck\t8\tМПа
fctk,0.05\t0,85\tМПа
fctk,0.95\t1,55\tМПа
fcG,cube\t10\tМПа
fcm\t16\tМПа
fctm\t1,2\tМПа
Ecm\t24\tГПа
γc\t1,5\t
fcd\t5,33\tМПа
fctd\t0,57\tМПа'
[[ $(cat "$work/concrete.tsv") == "$expected_concrete" ]] ||
  fail "concrete text: $(cat -A "$work/concrete.tsv")"

# The HTML carries each number for any spreadsheet locale too.
declare -A html_cell=(
  [calculator]='<td sdval="0.852" sdnum="1033;0;General">0,852</td>'
  [concrete]='<td sdval="0.85" sdnum="1033;0;General">0,85</td>')
for page in calculator concrete; do
  grep -qF "${html_cell[$page]}" "$work/$page.html" ||
    fail "$page HTML has no ${html_cell[$page]}: $(head -c 600 "$work/$page.html")"
done

# Each copied form opened by LibreOffice Calc under a Russian locale.
calc() {
  local filter=$1 input=$2
  LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 timeout -k 5 120 soffice --headless --norestore \
    "-env:UserInstallation=file://$work/office" "--infilter=$filter" \
    --convert-to fods --outdir "$work/sheets" "$input" </dev/null >>"$work/soffice.log" 2>&1
}
for page in calculator concrete; do
  cp "$work/$page.tsv" "$work/$page-text.csv"
  calc "HTML (StarCalc)" "$work/$page.html"
  # Tab-separated, UTF-8, Russian.
  calc "Text - txt - csv (StarCalc):9,34,76,1,,1049" "$work/$page-text.csv"
  for sheet in "$page" "$page-text"; do
    if [[ ! -s $work/sheets/$sheet.fods ]]; then
      cat "$work/soffice.log" >&2
      fail "LibreOffice made no sheet of $sheet"
      continue
    fi
    "$python" "$here/check_sheet.py" "$work/sheets/$sheet.fods" "$work/$page.tsv" ||
      fail "$sheet: cells differ from what was copied"
  done
done

if ((failures > 0)); then
  echo "$failures failure(s)"
  exit 1
fi
echo "PASS  both pages through the X clipboard into LibreOffice Calc"
