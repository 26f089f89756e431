#!/usr/bin/env bash
# Runs the program with the Orca screen reader on a private virtual display
# and D-Bus session, and checks what Orca says (hear_window.py) while the
# window is driven from the keyboard, at a person's speed and at a fast
# typist's. Orca speaks through speech-dispatcher, whose only output module
# appends every utterance to a file; there is no sound card, so
# speech-dispatcher's audio goes to ALSA's null device.
#
# Usage: run.sh PROGRAM LANG [PYTHON]    e.g. run.sh build/lorit ru_RU.UTF-8
# Exit status: 0 passed, 1 failed, 77 when the display, the buses, speech
# or the screen reader cannot be brought up here (an environment problem).
#
# Every wait is bounded, and everything started here is ended by its PID.
set -u

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../session.sh"

# speech-dispatcher's settings: one output module, sd_generic, whose command
# appends the text of each utterance to $1 as one line. Punctuation and
# symbols are put into words by speech-dispatcher itself, with the tables
# that Debian's own settings load, so that the file holds the text a
# synthesizer would be given ("Кол-во" as "Кол дефис во").
write_speech_settings() {
  local folder=$1 utterances=$2
  mkdir -p "$folder/modules"
  cat >"$folder/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AddModule "utterances" "sd_generic" "utterances.conf"
DefaultModule utterances
LanguageDefaultModule "ru" "utterances"
LanguageDefaultModule "en" "utterances"
SymbolsPreproc "char"
SymbolsPreprocFile "gender-neutral.dic"
SymbolsPreprocFile "font-variants.dic"
SymbolsPreprocFile "symbols.dic"
SymbolsPreprocFile "emojis.dic"
SymbolsPreprocFile "orca.dic"
SymbolsPreprocFile "orca-chars.dic"
CONF
  cat >"$folder/modules/utterances.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> '$utterances'"
GenericMaxChunkLength 4000
GenericLanguage "ru" "ru" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "ru" "MALE1" "ru"
AddVoice "en" "MALE1" "en"
DefaultVoice "ru"
CONF
}

# Inside the private D-Bus session: the accessibility bus, speech, the
# screen reader, the program and the listener.
inside_session() {
  local program=$1 lang=$2 python=$3 work=$4
  launcher="" speech="" reader="" program_pid=""
  trap 'stop "$program_pid"; stop "$reader"; stop "$speech"; stop "$launcher"' EXIT
  trap 'exit 1' INT TERM

  # A private home: the ALSA null device, speech-dispatcher's and Orca's
  # settings, and nothing of the user's own.
  export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
  export XDG_CACHE_HOME=$work/home/.cache
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
  printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"

  start_accessibility_bus

  local utterances=$work/utterances.txt
  : >"$utterances"
  write_speech_settings "$work/speech" "$utterances"
  speech-dispatcher --run-single --timeout 0 --config-dir "$work/speech" \
    --communication-method unix_socket --socket-path "$work/speech.sock" \
    --pid-file "$work/speech.pid" --log-dir "$work/speech-log" </dev/null \
    >"$work/speech.out" 2>&1 &
  speech=$!
  export SPEECHD_ADDRESS=unix_socket:$work/speech.sock
  wait_until 10 test -S "$work/speech.sock" || skip "speech-dispatcher did not start"

  # Orca under the user's language, with settings of its own; its debug log
  # (what it receives and why it speaks) only when the logs are kept. Orca
  # runs once for each user (it refuses to start beside another of the
  # user's, and --replace would kill that one, perhaps the user's own screen
  # reader): with one already running, the listener finds it ended at start
  # and the test is skipped.
  local debug=()
  [[ -z ${LORIT_KEEP_ORCA_LOGS:-} ]] || debug=(--debug-file "$work/orca-debug.txt")
  LANG=$lang LC_ALL= LANGUAGE= orca --user-prefs "$work/orca" "${debug[@]}" \
    </dev/null >"$work/orca.out" 2>&1 &
  reader=$!

  # The window as a user of ordinary speed types (200 ms a key) and as a
  # fast one does (120 ms), each time started afresh with an empty
  # documents folder, where its saved and printed reports must land.
  local documents=$HOME/Documents pace outcome status=0
  for pace in 0.2 0.12; do
    rm -rf "$documents"
    mkdir -p "$documents"
    start_program "$program" "$lang"
    PYTHONUTF8=1 PYTHONIOENCODING=utf-8 PYTHONDONTWRITEBYTECODE=1 timeout -k 5 270 \
      "$python" "$here/hear_window.py" --pid "$program_pid" --reader-pid "$reader" \
      --utterances "$utterances" --separator "$(separator_for "$lang")" --pace "$pace" \
      --documents "$documents" </dev/null
    reader_outcome $?
    outcome=$?
    stop "$program_pid"
    program_pid=""
    if ((outcome == 1)); then
      status=1
    elif ((outcome != 0 && status == 0)); then
      status=$outcome
    fi
  done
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

need_tools Xvfb dbus-run-session dbus-send xdotool timeout orca speech-dispatcher localedef flock

# One Orca test of this user at a time, in any checkout: another one's Orca
# would keep this one's from starting. The lock is held by flock alone (-o),
# so nothing started here keeps it; after 5 minutes of waiting, a skip (77).
if [[ -z ${LORIT_ORCA_LOCKED:-} ]]; then
  LORIT_ORCA_LOCKED=1 exec flock -o -E 77 -w 300 "${TMPDIR:-/tmp}/lorit-orca-$(id -u).lock" \
    bash "$0" "$@"
fi
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || skip "sd_generic is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/lorit-orca.XXXXXX")
xvfb=""
cleanup() {
  stop "$xvfb"
  if [[ -n ${LORIT_KEEP_ORCA_LOGS:-} ]]; then
    echo "logs kept in $work"
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

start_xvfb "$work"

# The user's locale, built here where the system has not generated it: Orca
# (through Python) and speech-dispatcher take their speech language from it,
# and without it they would speak and spell out symbols in English.
locale_name=${lang%%.*} charset=${lang#*.}
mkdir -p "$work/locale"
localedef -i "$locale_name" -f "$charset" "$work/locale/$lang" >/dev/null 2>&1 ||
  skip "localedef cannot build $lang here (Debian's locales package)"
export LOCPATH=$work/locale

mkdir -m 700 "$work/runtime"
DISPLAY=$display XDG_RUNTIME_DIR="$work/runtime" \
  timeout -k 5 620 dbus-run-session -- bash "$here/run.sh" --inside-session \
  "$program" "$lang" "$python" "$work" </dev/null
status=$?
((status == 124 || status == 137)) && status=1
exit "$status"
