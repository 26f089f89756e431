#!/usr/bin/env bash
# Runs the built lorit-calc the way a user or a script would and checks its
# exit status and both streams: help and version, wrong arguments, bad input
# in English and Russian and in a KOI8-R locale, the calculation record, a full disk, a closed
# standard output, a reader that goes away (`| head`), long schedules, and
# that nothing ever waits for input it was not asked to read.
#
# Usage: calc_cli_test.sh [EMULATOR...] PROGRAM
set -u
program=("$@")
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

base=(env -i "PATH=$PATH")
en=(LANG=en_US.UTF-8)
ru=(LANG=ru_RU.UTF-8)

# Standard input for every run: a FIFO this script holds open for writing
# and never writes to, so a program that waited for input would wait until
# its timeout instead of seeing an end.
mkfifo "$work/input"
exec 3<>"$work/input"

# run ENV... -- ARGS...: runs the program, leaving $status, $out (file) and
# $err (file).
run() {
  local envs=()
  while [[ $1 != -- ]]; do envs+=("$1"); shift; done
  shift
  out=$work/out err=$work/err
  timeout 10 "${base[@]}" "${envs[@]}" "${program[@]}" "$@" >"$out" 2>"$err" <&3
  status=$?
}

# verdict NAME WHY...: prints ok, or FAIL with the reasons and the streams.
verdict() {
  local name=$1 why=$2
  if [[ -n $why ]]; then
    echo "FAIL $name:$why"
    echo "  stdout: $(head -c 600 "$out")"
    echo "  stderr: $(head -c 600 "$err")"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# check NAME STATUS STREAM PATTERN SILENT ENV... -- ARGS...
# STREAM (out or err) must match the extended regular expression PATTERN and
# SILENT (out, err or -) must stay empty.
check() {
  local name=$1 want=$2 stream=$3 pattern=$4 silent=$5
  shift 5
  run "$@"
  local why=
  [[ $status == "$want" ]] || why+=" exit status $status, expected $want;"
  grep -Eq -- "$pattern" "$work/$stream" || why+=" std$stream lacks /$pattern/;"
  [[ $silent == - || ! -s $work/$silent ]] || why+=" std$silent not empty;"
  verdict "$name" "$why"
}

printf 'Марка;Диаметр;Кол-во;Длина, мм\nК1;12;10;6000\nК2;12;1x;6000\n' >"$work/bad.csv"
printf 'diameter\tcount\tlength\n25\t2,5\t1000\n' >"$work/comma.tsv"

# name                     status stream pattern                                   silent env    -- args
check version                 0 out '^lorit-calc [0-9]+\.[0-9]+$'                   err "${en[@]}" -- --version
check help_english            0 out '^Usage: lorit-calc concrete CLASS'             err "${en[@]}" -- --help
check help_russian            0 out '^Использование: lorit-calc concrete КЛАСС'     err "${ru[@]}" -- bars --help
check help_names_separator    0 out 'здесь ,\)'                                      err "${ru[@]}" -- --help
check concrete_text           0 out '^fcd, MPa +16\.67$'                             err "${en[@]}" -- concrete C25/30
check concrete_russian_comma  0 out '^fcd, МПа +16,67$'                             err "${ru[@]}" -- concrete С25/30
check swiss_german_full_stop  0 out '^fcd	16\.67	МПа$'                            err LANG=de_CH.UTF-8 -- concrete C25/30 --format tsv
check user_separator_reads    0 out '^	25	2,5	1000	12,273	9,600$'                  err "${ru[@]}" -- bars --file "$work/comma.tsv" --format tsv
check no_arguments            2 err "^lorit-calc: say what to compute"                out "${en[@]}" --
check no_arguments_russian    2 err '^lorit-calc: укажите, что вычислить'            out "${ru[@]}" --
check bars_without_groups     2 err 'bars needs groups'                              out "${en[@]}" -- bars
check concrete_without_class  2 err 'concrete needs a class'                         out "${en[@]}" -- concrete
check unknown_option          2 err "unknown option '--frob'"                        out "${en[@]}" -- concrete C25/30 --frob
check malformed_group         2 err 'ДИАМЕТР:КОЛ-ВО:ДЛИНА'                          out "${ru[@]}" -- bars 12:10
check unknown_class           1 err "unknown concrete class 'C26/30'; the classes are C8/10, C12/15" out "${en[@]}" -- concrete C26/30
check unknown_class_russian   1 err 'неизвестный класс бетона «C26/30»; классы: C8/10' out "${ru[@]}" -- concrete C26/30
check unknown_grade           1 err 'П3 - П5; РК1 - РК6'                             out "${en[@]}" -- concrete C25/30 П9
check unknown_diameter        1 err "no bar of diameter '13' mm; the diameters are 3, 4, 5" out "${en[@]}" -- bars 13:1:1000
check bad_line_named          1 err "bad\.csv:3: column 3 'Кол-во': '1x' is not a number" - "${en[@]}" -- bars --file "$work/bad.csv"
check bad_line_russian        1 err 'bad\.csv:3: столбец 3 «Кол-во»: «1x» — не число'   - "${ru[@]}" -- bars --file "$work/bad.csv" --format tsv
check missing_file            1 err "cannot open '$work/none.csv': No such file"     out "${en[@]}" -- bars --file "$work/none.csv"
check directory_as_file       1 err "cannot read '/': Is a directory"                out "${en[@]}" -- bars --file /
check report_russian          0 out '^\| fcd \| .* \| fck / γc \| 25 / 1,5 \| 16,67 \| МПа \| расчёт \|$' err "${ru[@]}" -- concrete C25/30 --format report
check report_english          0 out '^\| As1 \| .* \| a1 · n1 \| 1\.131 · 10 \| 11\.310 \| см2 \| расчёт \|$' err "${en[@]}" -- bars 12:10:6000 --format=report
check report_ascii            0 out '^\| M1 \| .* \| m1 x n1 x l1 x 0\.001 \| 0\.888 x 10 x 6000 x 0\.001 \| 53\.280 \|' err LANG=C -- bars 12:10:6000 --format report
check report_bad_line         1 err "bad\.csv:3: column 3 'Кол-во': '1x' is not a number" out "${en[@]}" -- bars --file "$work/bad.csv" --format report
check report_no_summary       2 err "option '--summary' does not go with --format report" out "${en[@]}" -- bars --file "$work/bad.csv" --summary --format report
check report_no_summary_ru    2 err 'параметр «--summary» не сочетается с --format report' out "${ru[@]}" -- bars 12:1:1000 --format report --summary
# Nothing after the bad line, and no total: the bad count never becomes 0.
run "${en[@]}" -- bars --file "$work/bad.csv" --format tsv
why=
[[ $(cat "$out") == $'mark\tdiameter\tcount\tlength\tarea\tmass\nК1\t12\t10\t6000\t11.310\t53.280' ]] ||
  why=" output goes past the bad line;"
verdict bad_line_stops_output "$why"

# A full disk and a closed standard output.
for case in "en:cannot write the output: no space left on the device" \
  "ru:не удалось записать результат: на устройстве нет места"; do
  lang=${case%%:*} text=${case#*:}
  [[ $lang == en ]] && envs=("${en[@]}") || envs=("${ru[@]}")
  "${base[@]}" "${envs[@]}" "${program[@]}" concrete C25/30 >/dev/full 2>"$work/err" </dev/null
  status=$? out=/dev/null err=$work/err
  why=
  [[ $status == 1 ]] || why+=" exit status $status;"
  grep -q "^lorit-calc: $text" "$err" || why+=" no message;"
  verdict "full_disk_$lang" "$why"
done
"${base[@]}" "${en[@]}" "${program[@]}" --version >&- 2>"$work/err" </dev/null
status=$? out=/dev/null err=$work/err
why=
[[ $status == 1 ]] || why+=" exit status $status;"
grep -q '^lorit-calc: cannot write the output: the output is closed' "$err" || why+=" no message;"
verdict closed_stdout "$why"

# A reader that goes away: the program ends at once and says nothing.
awk 'BEGIN { print "diameter;count;length"; for (i = 0; i < 300000; ++i) print "12;" i % 50 ";6000" }' \
  >"$work/long.csv"
timeout 20 "${base[@]}" "${en[@]}" "${program[@]}" bars --file "$work/long.csv" 2>"$work/err" |
  head -1 >"$work/out"
status=${PIPESTATUS[0]} out=$work/out err=$work/err
why=
[[ $status == 0 || $status == 141 ]] || why+=" exit status $status;"
[[ -s $err ]] && why+=" stderr not empty;"
[[ $(cat "$out") == *Diameter* ]] || why+=" no first line;"
verdict closed_pipe_is_quiet "$why"

# A schedule of a million equal groups: the totals are the exact sums (a
# single-precision running sum loses 8.6 t of steel here). And the record of
# 300 000 groups streams: under a 1 GiB limit on its memory it runs to its
# end (it once held every group and was killed or aborted). Not under an
# emulator, whose runs are many times slower, nor under AddressSanitizer,
# whose shadow memory alone passes such a limit.
if [[ ${#program[@]} -gt 1 ]]; then
  echo "skip long schedules: the program runs under an emulator"
else
  awk 'BEGIN { print "diameter\tcount\tlength"; for (i = 0; i < 1000000; ++i) print "12\t1\t1000" }' \
    >"$work/million.tsv"
  for how in "" --summary; do
    timeout 60 "${base[@]}" "${en[@]}" "${program[@]}" bars --file "$work/million.tsv" --format tsv \
      $how >"$work/out" 2>"$work/err" <&3
    status=$? out=$work/out err=$work/err
    why=
    [[ $status == 0 ]] || why+=" exit status $status;"
    [[ $(tail -1 "$out") == $'total\t'*$'1131000.000\t888000.000' ]] || why+=" total not exact;"
    verdict "million_groups_exact_total${how:+_summary}" "$why"
  done
  rm -f "$work/million.tsv"

  if [[ -n ${ASAN_OPTIONS:-} ]]; then
    echo "skip report_streams_within_a_memory_limit: built with AddressSanitizer"
  else
    awk 'BEGIN { print "mark;diameter;count;length"
                 for (i = 0; i < 300000; ++i) print "K" i ";" (i % 2 ? 12 : 25) ";" i % 40 ";" 1000 + i % 9000 }' \
      >"$work/many.csv"
    (ulimit -v 1048576 && timeout 60 "${base[@]}" "${en[@]}" "${program[@]}" bars \
      --file "$work/many.csv" --format report >"$work/out" 2>"$work/err" <&3)
    status=$? out=$work/out err=$work/err
    why=
    [[ $status == 0 ]] || why+=" exit status $status;"
    [[ -s $err ]] && why+=" stderr not empty;"
    grep -q '^| M | общая масса | M1 + … + M300000 |' "$out" || why+=" no total of every group;"
    verdict report_streams_within_a_memory_limit "$why"
    rm -f "$work/many.csv"
  fi
fi

# Amounts of steel that cannot be: a negative count, an infinite area.
check negative_count          1 err "group 1 '12:-5:1000': count '-5' is negative"  out "${en[@]}" -- bars 12:-5:1000
check area_beyond_single      1 err "count '3,4e38': площадь группы больше 3,4E38|«3,4e38»: площадь группы больше 3,4E38" out "${ru[@]}" -- bars '12:3,4e38:1'

# KOI8-R: messages and text tables in that set, data formats in UTF-8. The
# locale is built here from Debian's locale sources (package locales).
if [[ ${#program[@]} -gt 1 ]]; then
  echo "skip koi8r: the program runs under an emulator"
elif ! mkdir -p "$work/locale" ||
  ! { localedef -i ru_RU -f KOI8-R "$work/locale/ru_RU.KOI8-R" >/dev/null 2>&1 ||
    [[ -f $work/locale/ru_RU.KOI8-R/LC_CTYPE ]]; }; then
  echo "skip koi8r: localedef cannot build ru_RU.KOI8-R here (package locales)"
else
  koi8=(LOCPATH="$work/locale" LC_ALL=ru_RU.KOI8-R)
  run "${koi8[@]}" -- concrete C26/30
  expected=$(printf 'lorit-calc: неизвестный класс бетона "C26/30"; классы: C8/10' | iconv -f UTF-8 -t KOI8-R)
  why=
  [[ $status == 1 ]] || why+=" exit status $status;"
  [[ $(head -c ${#expected} "$err") == "$expected" ]] || why+=" message not in KOI8-R;"
  verdict koi8r_message "$why"
  run "${koi8[@]}" -- concrete C25/30
  why=
  grep -q "^$(printf 'Класс бетона: C25/30' | iconv -f UTF-8 -t KOI8-R)" "$out" || why+=" table not in KOI8-R;"
  verdict koi8r_text_table "$why"
  run "${koi8[@]}" -- concrete C25/30 --format tsv
  why=
  grep -q $'^fck\t25\tМПа$' "$out" || why+=" tsv not in UTF-8;"
  verdict koi8r_tsv_stays_utf8 "$why"
  # The record in KOI8-R, γc written as the window captions it (the set has
  # no Greek), the minus sign as '-'.
  run "${koi8[@]}" -- concrete C55/67 --format report
  why=
  grep -q "^$(printf '| Yc | коэффициент безопасности по бетону | 1,5 / (1,1 - 0,002 · fck) |' |
    iconv -f UTF-8 -t KOI8-R)" "$out" || why+=" γc row not in KOI8-R;"
  grep -q '?' "$out" && why+=" a character became '?';"
  verdict koi8r_report "$why"
fi

((failures == 0))
