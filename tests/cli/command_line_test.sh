#!/usr/bin/env bash
# Runs the installed-style program binary the way a user or a script would
# and checks what it prints, where, and with which exit status: the help and
# version answers, wrong arguments, and a display that is missing or does not
# answer, under a Russian and an English locale.
#
# Usage: command_line_test.sh PROGRAM
set -u
program=$1
failures=0

# A display number with no server behind it; checked below.
dead=:97
if [[ -e /tmp/.X11-unix/X${dead#:} ]]; then
  echo "skipped: display $dead is in use here" >&2
  exit 77
fi

# Every case starts from the same clean environment: no display, no Qt
# platform chosen, the locale given by the case.
base=(env -i "PATH=$PATH" "HOME=${HOME:-/tmp}" "XDG_RUNTIME_DIR=${TMPDIR:-/tmp}")

# check NAME EXPECTED_STATUS STREAM PATTERN SILENT_STREAM -- ENV... -- ARGS...
# STREAM (out or err) must match the extended regular expression PATTERN;
# SILENT_STREAM must stay empty.
check() {
  local name=$1 want=$2 stream=$3 pattern=$4 silent=$5
  shift 6
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  local out err status
  out=$(mktemp) err=$(mktemp)
  timeout 20 "${base[@]}" "${envs[@]}" "$program" "$@" >"$out" 2>"$err"
  status=$?
  local text silent_text
  if [[ $stream == out ]]; then text=$(<"$out"); else text=$(<"$err"); fi
  if [[ $silent == out ]]; then silent_text=$(<"$out"); else silent_text=$(<"$err"); fi
  rm -f "$out" "$err"
  local why=
  [[ $status == "$want" ]] || why+=" exit status $status, expected $want;"
  grep -Eq -- "$pattern" <<<"$text" || why+=" std$stream lacks /$pattern/;"
  [[ -z $silent_text ]] || why+=" std$silent not empty: $silent_text;"
  if [[ -n $why ]]; then
    echo "FAIL $name:$why"
    echo "  std$stream was: $text"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

en=(LANG=en_US.UTF-8)
ru=(LANG=ru_RU.UTF-8)

# name                         status stream pattern                          silent   env                         args
check help_long                  0 out '^Usage: lorit \[options\]'                err -- "${en[@]}" -- --help
check help_short_names_options   0 out '-v, --version'                            err -- "${en[@]}" -- -h
check help_in_russian            0 out '^Использование: lorit'                    err -- "${ru[@]}" -- --help
check help_with_dead_display     0 out '--help'                                   err -- "${en[@]}" DISPLAY=$dead -- --help
check version_long               0 out '^lorit 1\.0$'                             err -- "${en[@]}" -- --version
check version_short              0 out '^lorit 1\.0$'                             err -- "${ru[@]}" DISPLAY=$dead -- -v
# Qt's own options, with and without their values, pass the parser.
check qt_options_pass            0 out '^lorit 1\.0$'                             err -- "${en[@]}" -- -platform minimal -style=Fusion --qwindowgeometry 10x10 -nograb --version
# Options that take no value refuse one, as any wrong argument.
check help_with_value            2 err "^lorit: option '-h' takes no value$"      out -- "${en[@]}" -- -h=1
check version_with_value         2 err "^lorit: option '--version' takes no value$" out -- "${en[@]}" -- --version=2
check flag_with_value_russian    2 err '^lorit: параметр «-nograb» не принимает значения$' out -- "${ru[@]}" -- -nograb=1
# The window is laid out left to right only: -reverse is not an option here.
check reverse_refused            2 err "^lorit: unknown option '-reverse'$"       out -- "${en[@]}" -- -reverse
check unknown_option             2 err "unknown option '--frobnicate'"            out -- "${en[@]}" -- --frobnicate
check unknown_option_russian     2 err 'неизвестный параметр «--frobnicate»'      out -- "${ru[@]}" -- --frobnicate
check unknown_word_option        2 err "unknown option '-frob'"                   out -- "${en[@]}" -- -frob=1
check unknown_short_option       2 err "unknown option '-x'"                      out -- "${en[@]}" DISPLAY=$dead -- -x
check unexpected_argument        2 err "unexpected argument 'file.txt'"           out -- "${en[@]}" -- file.txt
check option_without_value       2 err "^lorit: option '-platform' needs a value$" out -- "${en[@]}" -- -platform
check empty_value                2 err "^lorit: option '--style' needs a value$"   out -- "${en[@]}" -- --style=
# One language in each message, the hint included.
check option_without_value_ru    2 err '^lorit: параметру «-platform» нужно значение$' out -- "${ru[@]}" -- -platform
check hint_russian               2 err '^Справка: lorit --help$'                   out -- "${ru[@]}" -- -platform
check first_wrong_argument_wins  2 err "^lorit: unexpected argument 'one'$"       out -- "${en[@]}" -- one --frob
check options_end                2 err "^lorit: unexpected argument '--help'$"    out -- "${en[@]}" -- -- --help
check no_display_english         1 err '^Лорит needs a graphical display'         out -- "${en[@]}" --
check no_display_russian         1 err '^Программе «Лорит» нужен графический'     out -- "${ru[@]}" --
check dead_display_english       1 err 'xvfb-run -a lorit'                        out -- "${en[@]}" DISPLAY=$dead --
check dead_display_russian       1 err 'графический дисплей'                      out -- LC_ALL=ru_RU.UTF-8 DISPLAY=$dead --
check dead_display_messages_lang 1 err '^Программе'                               out -- LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8 DISPLAY=$dead --
check dead_display_platform_opt  1 err '^Лорит needs'                             out -- "${en[@]}" DISPLAY=$dead -- -platform xcb
# A platform that does not exist is not a missing display: Qt's words pass.
check unknown_platform           1 err 'Qt platform plugin "nosuchplatform"'     out -- "${en[@]}" DISPLAY=$dead -- -platform nosuchplatform
# Qt reads its options only with the value as the next argument; every
# accepted form reaches it.
check platform_equals            1 err 'Qt platform plugin "nosuchplatform"'     out -- "${en[@]}" DISPLAY=$dead -- -platform=nosuchplatform
check platform_two_dashes_equals 1 err 'Qt platform plugin "nosuchplatform"'     out -- "${en[@]}" DISPLAY=$dead -- --platform=nosuchplatform
check platform_two_dashes        1 err 'Qt platform plugin "nosuchplatform"'     out -- "${en[@]}" DISPLAY=$dead -- --platform nosuchplatform

# An answer that cannot be written: a message on stderr and exit status 1.
# write_check NAME PATTERN ENV... -- ARGS... (stdout set up by the caller)
write_check() {
  local name=$1 pattern=$2
  shift 2
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  local err status
  err=$(mktemp)
  case $name in
    *closed*) timeout 20 "${base[@]}" "${envs[@]}" "$program" "$@" 2>"$err" >&- ;;
    *) timeout 20 "${base[@]}" "${envs[@]}" "$program" "$@" 2>"$err" >/dev/full ;;
  esac
  status=$?
  local text
  text=$(<"$err")
  rm -f "$err"
  if [[ $status == 1 ]] && grep -Eq -- "$pattern" <<<"$text"; then
    echo "ok   $name"
  else
    echo "FAIL $name: exit status $status, expected 1; stderr: $text"
    failures=$((failures + 1))
  fi
}
write_check help_to_full_disk     '^lorit: cannot write to standard output: no space left on the device$' "${en[@]}" -- --help
write_check version_to_full_disk  '^lorit: не удалось записать в стандартный вывод: на устройстве нет места$' "${ru[@]}" -- --version
write_check version_closed_output '^lorit: cannot write to standard output: the output is closed$' "${en[@]}" -- --version
write_check help_closed_output    '^lorit: не удалось записать в стандартный вывод: вывод закрыт$' "${ru[@]}" -- -h

# Under a locale of another character set the texts are written in that set:
# a KOI8-R locale built here, named with its set and without it (then only
# the C library knows the set).
locales=$(mktemp -d)
if command -v localedef >/dev/null &&
  localedef -i ru_RU -f KOI8-R "$locales/ru_RU.KOI8-R" 2>/dev/null &&
  localedef -i ru_RU -f KOI8-R "$locales/ru_RU" 2>/dev/null; then
  for lang in ru_RU.KOI8-R ru_RU; do
    out=$(mktemp) err=$(mktemp)
    timeout 20 "${base[@]}" LANG=$lang LOCPATH="$locales" "$program" --help >"$out" 2>/dev/null
    help_status=$?
    timeout 20 "${base[@]}" LANG=$lang LOCPATH="$locales" "$program" --frob >/dev/null 2>"$err"
    complaint_status=$?
    why=
    ((help_status == 0 && complaint_status == 2)) ||
      why+=" exit statuses $help_status and $complaint_status;"
    iconv -f KOI8-R -t UTF-8 "$out" | grep -q '^Использование: lorit' || why+=" the help is not in KOI8-R;"
    iconv -f KOI8-R -t UTF-8 "$err" | grep -q '^lorit: неизвестный параметр <<--frob>>$' ||
      why+=" the complaint is not in KOI8-R;"
    if [[ -z $why ]]; then echo "ok   koi8r_$lang"; else
      echo "FAIL koi8r_$lang:$why"
      failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
  done
else
  echo "skipped koi8r: localedef cannot build a KOI8-R locale here (Debian's locales package)"
fi
rm -rf "$locales"

((failures == 0))
