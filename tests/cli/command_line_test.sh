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
check qt_options_pass            0 out '^lorit 1\.0$'                             err -- "${en[@]}" -- -platform minimal -style=Fusion -reverse -qwindowgeometry 10x10 --version
check unknown_option             2 err "unknown option '--frobnicate'"            out -- "${en[@]}" -- --frobnicate
check unknown_option_russian     2 err 'неизвестный параметр «--frobnicate»'      out -- "${ru[@]}" -- --frobnicate
check unknown_word_option        2 err "unknown option '-frob'"                   out -- "${en[@]}" -- -frob=1
check unknown_short_option       2 err "unknown option '-x'"                      out -- "${en[@]}" DISPLAY=$dead -- -x
check unexpected_argument        2 err "unexpected argument 'file.txt'"           out -- "${en[@]}" -- file.txt
check option_without_value       2 err "'-platform'"                              out -- "${en[@]}" -- -platform
check no_display_english         1 err '^Лорит needs a graphical display'         out -- "${en[@]}" --
check no_display_russian         1 err '^Программе «Лорит» нужен графический'     out -- "${ru[@]}" --
check dead_display_english       1 err 'xvfb-run -a lorit'                        out -- "${en[@]}" DISPLAY=$dead --
check dead_display_russian       1 err 'графический дисплей'                      out -- LC_ALL=ru_RU.UTF-8 DISPLAY=$dead --
check dead_display_messages_lang 1 err '^Программе'                               out -- LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8 DISPLAY=$dead --
check dead_display_platform_opt  1 err '^Лорит needs'                             out -- "${en[@]}" DISPLAY=$dead -- -platform xcb
# A platform that does not exist is not a missing display: Qt's words pass.
check unknown_platform           1 err 'Qt platform plugin "nosuchplatform"'     out -- "${en[@]}" DISPLAY=$dead -- -platform nosuchplatform

((failures == 0))
