#!/usr/bin/env bash
# lorit-calc.exe under Wine as a Windows user runs it:
# - the regional settings give the decimal separator and the user's
#   interface language the messages' language (Wine takes both from LC_ALL);
# - its texts are byte for byte those of the Linux build (LINUX_PROGRAM) in
#   both languages: help, version, tables, the calculation record, messages
#   and exit codes; csv the same after the UTF-8 byte order mark;
# - Unicode arguments and paths: a schedule whose name is Cyrillic and has
#   characters outside any ANSI code page, read from a file and from
#   standard input;
# - schedules in CP1251, UTF-16LE and with CR line ends, as spreadsheets on
#   Windows save them, read as on Linux;
# - on a console (a terminal, through Wine's console) the texts are written
#   as characters, not as bytes of a code page.
#
# Usage: calc_test.sh WINE_RUN PROGRAM.exe LINUX_PROGRAM
set -u
wine_run=$1 program=$2 linux=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

have_linux=1
if [[ ! -x $linux ]]; then
  have_linux=0
  echo "note: no Linux build at $linux; only the Windows side is checked"
fi

fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# win LOCALE ARGS...: runs the Windows program; leaves win.out, win.err and
# $win_status.
win() {
  local locale=$1
  shift
  timeout 60 env -i PATH="$PATH" LC_ALL="$locale" "$wine_run" "$program" "$@" \
    >win.out 2>win.err <"${input:-/dev/null}"
  win_status=$?
}

# lin LOCALE ARGS...: the same with the Linux program; lin.out, lin.err, $lin_status.
lin() {
  local locale=$1
  shift
  timeout 60 env -i PATH="$PATH" LC_ALL="$locale" "$linux" "$@" \
    >lin.out 2>lin.err <"${input:-/dev/null}"
  lin_status=$?
}

# same NAME LOCALE ARGS...: both programs give the same bytes and status;
# a csv's mark is taken off the Windows output first.
same() {
  local name=$1 locale=$2
  shift 2
  win "$locale" "$@"
  if [[ " $* " == *" csv "* && -s win.out ]]; then
    if [[ $(head -c 3 win.out | od -An -tx1 | tr -d ' ') != efbbbf ]]; then
      fail "$name: csv does not begin with the UTF-8 byte order mark"
    fi
    tail -c +4 win.out >win.stripped && mv win.stripped win.out
  fi
  if ((have_linux)); then
    lin "$locale" "$@"
    if ! cmp -s win.out lin.out || ! cmp -s win.err lin.err || [[ $win_status != "$lin_status" ]]; then
      fail "$name: Windows and Linux differ (exit $win_status and $lin_status)"
      diff <(cat win.out win.err) <(cat lin.out lin.err) | head -20
      return
    fi
  fi
  echo "ok   $name"
}

ru=ru_RU.UTF-8
en=en_US.UTF-8

# The separator and the language from the regional settings.
win "$ru" bars 12:10:6000 --format tsv
if [[ $win_status != 0 ]] || ! grep -q ',' win.out || grep -q '\.' win.out; then
  fail "Russian regional settings: not a decimal comma"; cat win.out win.err
else
  echo "ok   russian_settings_give_a_comma"
fi
win "$en" bars 12:10:6000 --format tsv
if [[ $win_status != 0 ]] || ! grep -q '\.' win.out || grep -q ',' win.out; then
  fail "English regional settings: not a decimal point"; cat win.out win.err
else
  echo "ok   english_settings_give_a_point"
fi
win "$ru" --help
grep -q '^Использование: lorit-calc' win.out || fail "Russian interface: help not in Russian"
win "$en" --help
grep -q '^Usage: lorit-calc' win.out || fail "English interface: help not in English"

# The very texts of the Linux build.
for locale in "$ru" "$en"; do
  l=${locale%%_*}
  same "help_$l" "$locale" --help
  same "bars_help_$l" "$locale" bars --help
  same "concrete_text_$l" "$locale" concrete C30/37 П4
  same "concrete_plain_report_$l" "$locale" concrete C55/67 --plain --format report
  same "concrete_csv_$l" "$locale" concrete С25/30 Ж1 --format csv
  same "bars_text_$l" "$locale" bars 12:10:6000 8:25:1250,5 40:2:11700
  same "bars_csv_summary_$l" "$locale" bars 12:10:6000 12:3:500 25:4:3500 --format csv --summary
  same "bars_json_$l" "$locale" bars 3:1:1 80:99:12000 --format json
  same "unknown_class_$l" "$locale" concrete C31/37
  same "bad_group_$l" "$locale" bars 12:10:6000 13:1:1
  same "usage_error_$l" "$locale" bars --format xls 12:1:1
  same "version_$l" "$locale" --version
done

# A schedule with a name no ANSI code page holds, from a file and from
# standard input; a missing one is named as typed.
name='Ведомость №1 — ø ∅ 𝔸.csv'
printf 'Марка;Диаметр;Кол-во;Длина, мм\nК1;12;10;6000\n"Поз. 3";8;25;1250,5\n' >"$name"
same schedule_unicode_path "$ru" bars --file "$name"
same schedule_unicode_path_csv "$ru" bars --file "$name" --format csv
input=$name same schedule_standard_input "$ru" bars --file - --format tsv
same missing_file_ru "$ru" bars --file 'нет такого файла.csv'
same missing_file_en "$en" bars --file 'no such file.csv'
same folder_as_file "$en" bars --file .

# Schedules as spreadsheets on Windows save them: a CSV in CP1251 (what a
# spreadsheet under Russian-language Windows writes), "Unicode text"
# (UTF-16LE with a byte order mark, tab-separated) and CR-only line ends,
# each read as on Linux; and an encoding given by name.
printf 'Марка;Диаметр;Кол-во;Длина, мм\r\n#2;12;10;6000\r\nК-1;25;07;1250,5\r\n' >utf8.csv
iconv -f UTF-8 -t CP1251 utf8.csv >cp1251.csv
printf '\xff\xfe' >unicode.txt
printf 'Марка\tДиаметр\tКол-во\tДлина, мм\r\nК1\t12\t10\t6000\r\n' | iconv -f UTF-8 -t UTF-16LE >>unicode.txt
printf 'diameter;count;length\r12;10;6000\r8;25;1250\r' >cr-only.csv
iconv -f UTF-8 -t KOI8-R utf8.csv >koi8.csv
for locale in "$ru" "$en"; do
  l=${locale%%_*}
  same "schedule_cp1251_$l" "$locale" bars --file cp1251.csv --format tsv
  same "schedule_utf16_$l" "$locale" bars --file unicode.txt
  same "schedule_cr_only_$l" "$locale" bars --file cr-only.csv --format csv --summary
  same "schedule_koi8_named_$l" "$locale" bars --file koi8.csv --encoding KOI8-R --format report
  input=cp1251.csv same "schedule_cp1251_standard_input_$l" "$locale" bars --file - --format json
done
# Names as people type them.
same lower_case_names "$ru" concrete c30/37 п4
same latin_grade "$en" concrete C30/37 'P3 - P5'

# A schedule long enough that the calculation record waits for its end in
# a temporary file, which Windows makes in the user's temporary folder.
awk 'BEGIN { print "mark;diameter;count;length"
             for (i = 0; i < 120000; i++) printf "K%d;%d;%d;%d\n", i, 6 + 2 * (i % 10), 1 + i % 37, 500 + i % 9000 }' >long.csv
same long_schedule_report "$en" bars --file long.csv --format report

# On a console: Wine's console on a terminal (script gives it one). Bytes of
# a code page would come out as other letters there; characters come out as
# they are.
if command -v script >/dev/null; then
  timeout 60 env -i PATH="$PATH" LC_ALL="$ru" TERM=dumb \
    script -qec "\"$wine_run\" \"$program\" concrete C30/37" /dev/null </dev/null >console.out 2>&1
  if grep -q 'Характеристики\|МПа' console.out; then
    echo "ok   console_shows_cyrillic"
  else
    fail "console: Cyrillic not shown as characters"
    head -c 800 console.out | od -c | head -20
  fi
fi

echo "$failures failed"
((failures == 0))
