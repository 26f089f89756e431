// lorit-calc run as a whole on strings: what it writes for each command and
// format, what it says about bad input and wrong arguments in either
// language and character set, and its exit status.
#include "calc/run.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "calc/version.h"

namespace {

using calc::kExitBadInput;
using calc::kExitSuccess;
using calc::kExitUsage;

// Holds one run's exit status and everything written to each stream. The two streams are kept
// apart so a test can check both sides: bad input must leave out empty, and err must carry the
// message.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// An output whose destination is full.
class FullOutput : public calc::Output {
 protected:
  // Fails every write with ENOSPC, as a full disk would. WriteFailureTest uses it to check that
  // Run reports the error on err and exits with kExitBadInput.
  int Deliver(std::string_view) override { return ENOSPC; }
};

// Gives Run files held in memory. Open looks the path up in the map given at construction, so a
// test supplies a schedule file without touching the disk.
class TestStreams : public calc::Streams {
 public:
  // The file map is taken by value and moved in, so each stream set holds its own file contents.
  TestStreams(calc::Output& out, calc::Output& err, calc::ByteSource& in,
              std::map<std::string, std::string> files)
      : Streams(out, err, in), files_(std::move(files)) {}

  // Hands back a fresh StringSource over the stored text for a known path. For any other path it
  // returns null with error set to ENOENT, which the MissingFile cases see worded as "No such file
  // or directory" or its Russian form.
  std::unique_ptr<calc::ByteSource> Open(const std::string& path, int& error) override {
    const auto found = files_.find(path);
    // Names are matched exactly, so "s" and "s.csv" are different files. The error argument is set
    // only on this path and left as it was on success.
    if (found == files_.end()) {
      error = ENOENT;
      return nullptr;
    }
    return std::make_unique<calc::StringSource>(found->second);
  }

 private:
  // Maps each path to the whole contents of that file.
  std::map<std::string, std::string> files_;
};

// The first field is true for the Russian users; MessageTest picks between kRussian and kEnglish
// by that flag alone. Next come the character set and then the decimal separator used when
// --separator is not given.
const calc::Environment kEnglish{false, "UTF-8", '.'};
const calc::Environment kRussian{true, "UTF-8", ','};
// The Russian user whose terminal uses KOI8-R; only the character set tests need it.
const calc::Environment kRussianKoi8{true, "KOI8-R", ','};

// Every call builds its own outputs, input and streams, so no run can see another's output or
// files. The defaults give an English user with empty standard input and no files.
Result RunCalc(std::vector<std::string> arguments, const calc::Environment& environment = kEnglish,
               std::string input = {}, std::map<std::string, std::string> files = {}) {
  calc::StringOutput out;
  calc::StringOutput err;
  calc::StringSource in(std::move(input));
  TestStreams streams(out, err, in, std::move(files));
  // The views point into the strings of arguments, which lives until this function returns and so
  // outlasts the call to Run.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const int status = calc::Run(views, environment, streams);
  return {status, out.Text(), err.Text()};
}

// ---------------------------------------------------------------- concrete

TEST(ConcreteRunTest, TsvIsTenLinesOfSymbolTextUnit) {
  // C55/67, grade "П1, П2", reinforced: the page's texts under a comma.
  const Result r = RunCalc({"concrete", "C55/67", "--format", "tsv"}, kRussian);
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  // Ten lines of symbol, text and unit. Values take the user's comma, but symbols such as
  // fctk,0.05 keep their full stop. γc has no unit, so its line ends in a tab.
  EXPECT_EQ(r.out,
            "fck\t55\tМПа\n"
            "fctk,0.05\t2,9\tМПа\n"
            "fctk,0.95\t5,3\tМПа\n"
            "fcG,cube\t67\tМПа\n"
            "fcm\t63\tМПа\n"
            "fctm\t4,2\tМПа\n"
            "Ecm\t42\tГПа\n"
            "γc\t1,52\t\n"
            "fcd\t36,30\tМПа\n"
            "fctd\t1,91\tМПа\n");
}

// CSV under a full stop separates fields with commas and ends each line with CRLF. Symbols holding
// a comma are therefore quoted, and C8/10 has no Ecm, so the text there is "-".
TEST(ConcreteRunTest, CsvQuotesFieldsHoldingTheDelimiter) {
  const Result r = RunCalc({"concrete", "C8/10", "Ж1", "--plain", "--format", "csv"});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out,
            "symbol,text,unit\r\n"
            "fck,8,МПа\r\n"
            "\"fctk,0.05\",0.85,МПа\r\n"
            "\"fctk,0.95\",1.55,МПа\r\n"
            "\"fcG,cube\",10,МПа\r\n"
            "fcm,16,МПа\r\n"
            "fctm,1.2,МПа\r\n"
            "Ecm,-,ГПа\r\n"
            "γc,1.8,\r\n"
            "fcd,4.44,МПа\r\n"
            "fctd,0.47,МПа\r\n");
  // Under a comma the fields are separated by semicolons and need no quotes.
  const Result comma = RunCalc({"concrete", "C8/10", "--format=csv", "--separator=,"});
  // Checks only the start of the output: rfind from position 0 returns 0 exactly when out begins
  // with the text.
  EXPECT_EQ(comma.out.rfind("symbol;text;unit\r\nfck;8;МПа\r\nfctk,0.05;0,85;МПа\r\n", 0), 0u);
}

TEST(ConcreteRunTest, JsonNamesTheStateAndUsesFullStops) {
  // C80/95 reinforced: the safety factor 1.5 / 0.94 is shown as 1.6, not 1.60.
  const Result r = RunCalc({"concrete", "С80/95", "РК2", "--format", "json"}, kRussian);
  EXPECT_EQ(r.status, kExitSuccess);
  // JSON always uses full stops, even for a Russian user. The single mark РК2 is written as its
  // whole grade "РК1 - РК6". Worked: 1,1 − 0,002 · 80 = 0,94, γc = 1,5 / 0,94 ≈ 1,596 shown 1.6,
  // and fcd = 80 / 1,596 ≈ 50.13.
  EXPECT_EQ(
      r.out,
      "{\"class\": \"C80/95\", \"grade\": \"РК1 - РК6\", \"reinforced\": true, \"values\": [\n"
      "  {\"symbol\": \"fck\", \"text\": \"80\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctk,0.05\", \"text\": \"3.4\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctk,0.95\", \"text\": \"6.3\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fcG,cube\", \"text\": \"95\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fcm\", \"text\": \"88\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctm\", \"text\": \"4.8\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"Ecm\", \"text\": \"-\", \"unit\": \"ГПа\"},\n"
      "  {\"symbol\": \"γc\", \"text\": \"1.6\", \"unit\": \"\"},\n"
      "  {\"symbol\": \"fcd\", \"text\": \"50.13\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctd\", \"text\": \"2.13\", \"unit\": \"МПа\"}\n"
      "]}\n");
}

TEST(ConcreteRunTest, TextTableInTheUsersLanguage) {
  // With no grade or --plain given, the state is "П1, П2" and reinforced. γc is captioned Yc, and
  // fcd = 12 / 1.5 = 8.00.
  EXPECT_EQ(RunCalc({"concrete", "C12/15"}).out,
            "Concrete class: C12/15\n"
            "Workability grade: П1, П2\n"
            "Reinforced: yes\n"
            "\n"
            "fck, MPa          12\n"
            "fctk,0.05, MPa   1.1\n"
            "fctk,0.95, MPa     2\n"
            "fcG,cube, MPa     15\n"
            "fcm, MPa          20\n"
            "fctm, MPa        1.6\n"
            "Ecm, GPa          27\n"
            "Yc               1.5\n"
            "fcd, MPa        8.00\n"
            "fctd, MPa       0.73\n");
  // --plain makes the concrete unreinforced, so γc is 1,8 and fcd = 12 / 1,8 = 6,67, under the
  // Russian user's comma.
  EXPECT_EQ(RunCalc({"concrete", "C12/15", "--plain"}, kRussian).out,
            "Класс бетона: C12/15\n"
            "Марка по удобоукладываемости: П1, П2\n"
            "Железобетон: нет\n"
            "\n"
            "fck, МПа          12\n"
            "fctk,0.05, МПа   1,1\n"
            "fctk,0.95, МПа     2\n"
            "fcG,cube, МПа     15\n"
            "fcm, МПа          20\n"
            "fctm, МПа        1,6\n"
            "Ecm, ГПа          27\n"
            "Yc               1,8\n"
            "fcd, МПа        6,67\n"
            "fctd, МПа       0,61\n");
}

// ---------------------------------------------------------------- bars

TEST(BarsRunTest, TsvGroupsAndTotal) {
  // One bar of 25 mm, 1000 mm: 4.909 cm2 and 3.840 kg; one of 3 mm: 0.071
  // and 0.052; ten of 12 mm, 6000 mm: 11.310 and 53.280.
  const Result r = RunCalc({"bars", "25:1:1000", "3:1:1000", "12:10:6000", "--format", "tsv"});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  // The total adds the rounded group values: area 4.909 + 0.071 + 11.310 = 16.290 and mass 3.840 +
  // 0.052 + 53.280 = 57.172. Rows with no mark start with an empty field.
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\t25\t1\t1000\t4.909\t3.840\n"
            "\t3\t1\t1000\t0.071\t0.052\n"
            "\t12\t10\t6000\t11.310\t53.280\n"
            "total\t\t\t\t16.290\t57.172\n");
}

TEST(BarsRunTest, CountsAndLengthsAsRead) {
  // The page reads " 007 " as 7 and "2,5" as 2.5 under a comma, and keeps
  // the texts as typed.
  const Result r = RunCalc({"bars", "12: 007 :1000", "25:2,5:1e3", "--format", "tsv"}, kRussian);
  EXPECT_EQ(r.status, kExitSuccess);
  // " 007 " counts as 7: 1,131 · 7 = 7,917 cm2 and 0,888 · 7 · 1 = 6,216 kg. "2,5" bars of 25 mm
  // at 1e3 mm give 4,909 · 2,5 = 12,273 and 3,840 · 2,5 = 9,600. The count and length columns
  // still echo the typed texts.
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\t12\t 007 \t1000\t7,917\t6,216\n"
            "\t25\t2,5\t1e3\t12,273\t9,600\n"
            "total\t\t\t\t20,190\t15,816\n");
}

// Under a comma the CSV delimiter becomes ';', so a mark holding ';' is read from its quotes and
// written quoted again. The header row stays in English whatever the user's language.
TEST(BarsRunTest, CsvUnderACommaUsesSemicolonsAndQuotesMarks) {
  const std::string schedule = "Марка;Диаметр;Кол-во;Длина, мм\n\"К;1\";25;2,5;1000\n";
  const Result r =
      RunCalc({"bars", "--file", "s.csv", "--format", "csv"}, kRussian, {}, {{"s.csv", schedule}});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out,
            "mark;diameter;count;length;area;mass\r\n"
            "\"К;1\";25;2,5;1000;12,273;9,600\r\n"
            "total;;;;12,273;9,600\r\n");
}

// In the tab-separated input, the doubled quotes inside the quoted mark stand for one quote each.
// JSON then escapes them with a backslash, and the count typed "2,5" is written "2.5".
TEST(BarsRunTest, JsonTakesFullStopsForEveryNumber) {
  const Result r = RunCalc({"bars", "--file", "-", "--format", "json"}, kRussian,
                           "mark\tdiameter\tcount\tlength\n\"say \"\"hi\"\"\"\t25\t2,5\t1000\n");
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out,
            "{\"groups\": [\n"
            "  {\"mark\": \"say \\\"hi\\\"\", \"diameter\": \"25\", \"count\": \"2.5\", "
            "\"length\": \"1000\", \"area\": \"12.273\", \"mass\": \"9.600\"}\n"
            "], \"total\": {\"area\": \"12.273\", \"mass\": \"9.600\"}}\n");
}

// A schedule with only a header gives an empty group list and totals of 0.000. The tsv form still
// writes its header row and a total row.
TEST(BarsRunTest, EmptyScheduleHasZeroTotals) {
  EXPECT_EQ(
      RunCalc({"bars", "--file", "-", "--format", "json"}, kEnglish, "diameter,count,length\n").out,
      "{\"groups\": [], \"total\": {\"area\": \"0.000\", \"mass\": \"0.000\"}}\n");
  EXPECT_EQ(
      RunCalc({"bars", "--file", "-", "--format", "tsv"}, kEnglish, "diameter,count,length\n").out,
      "mark\tdiameter\tcount\tlength\tarea\tmass\ntotal\t\t\t\t0.000\t0.000\n");
}

TEST(BarsRunTest, TextTableWithMarksLast) {
  const std::string schedule = "mark;diameter;count;length\nK-1;12;10;6000\n;25;2.5;1000\n";
  // The Mark column comes last and is padded to fit. This first table totals 11.310 + 12.273 =
  // 23.583 cm2 and 53.280 + 9.600 = 62.880 kg.
  EXPECT_EQ(RunCalc({"bars", "--file", "s"}, kEnglish, {}, {{"s", schedule}}).out,
            "Diameter   Count  Length, mm     Area, cm2      Mass, kg  Mark\n"
            "      12      10        6000        11.310        53.280  K-1\n"
            "      25     2.5        1000        12.273         9.600\n"
            "Total                               23.583        62.880\n");
  // No group has a mark here, so the Mark column is left out altogether.
  EXPECT_EQ(RunCalc({"bars", "12:10:6000"}, kRussian).out,
            "Диаметр  Кол-во  Длина, мм  Площадь, см2     Масса, кг\n"
            "     12      10       6000        11,310        53,280\n"
            "Итого                             11,310        53,280\n");
}

// --summary adds up groups of the same diameter and lists them in the order of the diameter table.
// So 12 comes before 25 although 25 is given first, and the two single 25 mm bars give 2 · 4.909 =
// 9.818 cm2 and 2 · 3.840 = 7.680 kg.
TEST(BarsRunTest, SummaryByDiameterInTableOrder) {
  const std::vector<std::string> groups{"bars", "25:1:1000", "12:10:6000", "25:1:1000",
                                        "--summary"};
  auto tsv = groups;
  tsv.insert(tsv.end(), {"--format", "tsv"});
  EXPECT_EQ(RunCalc(tsv).out,
            "diameter\tarea\tmass\n"
            "12\t11.310\t53.280\n"
            "25\t9.818\t7.680\n"
            "total\t21.128\t60.960\n");
  auto json = groups;
  // Even with --separator , the JSON numbers keep full stops.
  json.insert(json.end(), {"--format", "json", "--separator", ","});
  EXPECT_EQ(RunCalc(json).out,
            "{\"diameters\": [\n"
            "  {\"diameter\": \"12\", \"area\": \"11.310\", \"mass\": \"53.280\"},\n"
            "  {\"diameter\": \"25\", \"area\": \"9.818\", \"mass\": \"7.680\"}\n"
            "], \"total\": {\"area\": \"21.128\", \"mass\": \"60.960\"}}\n");
  EXPECT_EQ(RunCalc(groups, kRussian).out,
            "Диаметр  Площадь, см2     Масса, кг\n"
            "     12        11,310        53,280\n"
            "     25         9,818         7,680\n"
            "Итого          21,128        60,960\n");
}

// ---------------------------------------------------------------- bad input

struct MessageCase {
  // Used by PrintTo, and through PrintToStringParamName as the test's name, so each name must be
  // unique and a valid identifier.
  const char* name;
  std::vector<std::string> arguments;
  // Selects kRussian when true and kEnglish otherwise; no KOI8-R user is tested here.
  bool russian;
  std::string input;  // standard input
  int status;
  std::string err;
};

// Makes a failing case print just its name instead of a dump of the whole struct.
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public testing::TestWithParam<MessageCase> {};

// Only the status and err are compared; what reached out is not checked in these cases.
TEST_P(MessageTest, SaysWhatAndWhere) {
  const MessageCase& c = GetParam();
  const Result r = RunCalc(c.arguments, c.russian ? kRussian : kEnglish, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.err, c.err);
}

// Every class in table order, as the unknown-class messages list them.
const std::string kClasses =
    "C8/10, C12/15, C16/20, C20/25, C25/30, C30/37, C35/45, C40/50, C45/55, C50/60, C55/67, "
    "C60/75, C70/85, C80/95, C90/105";
const std::string kDiameters =
    "3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 55, 60, 70, 80";
const std::string kSchedule = "diameter;count;length\n";

// In FileLineAndColumn the blank third line is still counted, so the bad line is 4. In
// LongTextIsCut the group "12:" plus 70 nines plus "x:1" is shown as its first 60 characters
// ("12:" and 57 nines) followed by "...", and the 71-character count as 60 nines and "...".
INSTANTIATE_TEST_SUITE_P(
    Messages, MessageTest,
    testing::Values(
        MessageCase{
            "UnknownClass",
            {"concrete", "C26/30"},
            false,
            "",
            kExitBadInput,
            "lorit-calc: unknown concrete class 'C26/30'; the classes are " + kClasses + "\n"},
        MessageCase{"UnknownClassRussian",
                    {"concrete", "C26/30"},
                    true,
                    "",
                    kExitBadInput,
                    "lorit-calc: неизвестный класс бетона «C26/30»; классы: " + kClasses + "\n"},
        MessageCase{"UnknownGrade",
                    {"concrete", "C25/30", "П7"},
                    false,
                    "",
                    kExitBadInput,
                    "lorit-calc: unknown workability grade 'П7'; the grades are Ж3, Ж4, СЖ1 - СЖ3; "
                    "Ж1, Ж2; П1, П2; П3 - П5; РК1 - РК6 (a single mark such as П2 is enough)\n"},
        MessageCase{"UnknownGradeRussian",
                    {"concrete", "C25/30", "П7"},
                    true,
                    "",
                    kExitBadInput,
                    "lorit-calc: неизвестная марка по удобоукладываемости «П7»; марки: Ж3, Ж4, "
                    "СЖ1 - СЖ3; Ж1, Ж2; П1, П2; П3 - П5; РК1 - РК6 (достаточно одной марки, "
                    "например П2)\n"},
        MessageCase{"UnknownDiameterArgument",
                    {"bars", "12:1:1", "13:1:1"},
                    false,
                    "",
                    kExitBadInput,
                    "lorit-calc: group 2 '13:1:1': no bar of diameter '13' mm; the diameters are " +
                        kDiameters + "\n"},
        MessageCase{"BadCountArgumentRussian",
                    {"bars", "12:x:1"},
                    true,
                    "",
                    kExitBadInput,
                    "lorit-calc: группа 1 «12:x:1»: количество «x» — не число\n"},
        MessageCase{"FileLineAndColumn",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;10;6000\n\n12;10;60a0\n",
                    kExitBadInput,
                    "lorit-calc: standard input:4: column 3 'length': '60a0' is not a number\n"},
        MessageCase{"FileLineAndColumnRussian",
                    {"bars", "--file", "-"},
                    true,
                    "Марка\tДиаметр\tКол-во\tДлина, мм\nК1\t13\t1\t1\n",
                    kExitBadInput,
                    "lorit-calc: стандартный ввод:2: столбец 2 «Диаметр»: нет стержня диаметром "
                    "«13» мм; диаметры: " +
                        kDiameters + "\n"},
        MessageCase{"OtherSeparatorIsNamed",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;2,5;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 2 'count': '2,5' is not a number; the "
                    "decimal separator is '.' (see --separator)\n"},
        MessageCase{"OtherSeparatorIsNamedRussian",
                    {"bars", "--file", "-"},
                    true,
                    "diameter\tcount\tlength\n12\t2.5\t1\n",
                    kExitBadInput,
                    "lorit-calc: стандартный ввод:2: столбец 2 «count»: «2.5» — не число; "
                    "десятичный разделитель — «,» (см. --separator)\n"},
        MessageCase{"EmptyFieldNeverBecomesZero",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 2 'count': the field is empty\n"},
        MessageCase{"TooLarge",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;1e39;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 2 'count': '1e39' is too large\n"},
        MessageCase{"WrongFieldCount",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: 2 fields, but the header has 3\n"},
        MessageCase{"MarkWithControlCharacter",
                    {"bars", "--file", "-"},
                    false,
                    "mark;diameter;count;length\n\"a\tb\";12;1;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 1 'mark': the text holds a tab, a line "
                    "break or another control character\n"},
        MessageCase{"MarkNotUtf8",
                    {"bars", "--file", "-"},
                    false,
                    "mark;diameter;count;length\n\xCA\xF0;12;1;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 1 'mark': the text is not UTF-8\n"},
        MessageCase{"HeaderNotRecognised",
                    {"bars", "--file", "-"},
                    false,
                    "12;10;6000\n",
                    kExitBadInput,
                    "lorit-calc: standard input:1: the header must name the columns diameter, "
                    "count and length (and optionally mark), separated by tabs, ';' or ','\n"},
        MessageCase{"NoHeaderRussian",
                    {"bars", "--file", "-"},
                    true,
                    "",
                    kExitBadInput,
                    "lorit-calc: стандартный ввод: нет строки заголовка; в заголовке должны быть "
                    "столбцы Диаметр, Кол-во и «Длина, мм» (и, если нужно, Марка), разделённые "
                    "табуляцией, «;» или «,»\n"},
        MessageCase{"MissingFile",
                    {"bars", "--file", "nowhere.csv"},
                    false,
                    "",
                    kExitBadInput,
                    "lorit-calc: cannot open 'nowhere.csv': No such file or directory\n"},
        MessageCase{
            "MissingFileRussian",
            {"bars", "--file", "nowhere.csv"},
            true,
            "",
            kExitBadInput,
            "lorit-calc: не удалось открыть «nowhere.csv»: нет такого файла или каталога\n"},
        MessageCase{"LongTextIsCut",
                    {"bars", std::string("12:") + std::string(70, '9') + "x:1"},
                    false,
                    "",
                    kExitBadInput,
                    "lorit-calc: group 1 '12:" + std::string(57, '9') + "...': count '" +
                        std::string(60, '9') + "...' is not a number\n"},
        MessageCase{"UnknownOption",
                    {"concrete", "--frob"},
                    false,
                    "",
                    kExitUsage,
                    "lorit-calc: unknown option '--frob'\nTry 'lorit-calc --help' for more "
                    "information.\n"},
        MessageCase{"UnknownOptionRussian",
                    {"concrete", "--frob"},
                    true,
                    "",
                    kExitUsage,
                    "lorit-calc: неизвестный параметр «--frob»\nСправка: lorit-calc --help\n"},
        MessageCase{
            "MalformedGroupRussian",
            {"bars", "12:10"},
            true,
            "",
            kExitUsage,
            "lorit-calc: группа записывается как ДИАМЕТР:КОЛ-ВО:ДЛИНА, например 12:10:6000, "
            "а не «12:10»\nСправка: lorit-calc --help\n"},
        MessageCase{"UnknownFormat",
                    {"bars", "12:1:1", "--format", "xml"},
                    false,
                    "",
                    kExitUsage,
                    "lorit-calc: unknown format 'xml' (text, tsv, csv or json)\nTry 'lorit-calc "
                    "--help' for more information.\n"}),
    testing::PrintToStringParamName());

TEST(BadInputTest, OutputStopsBeforeTheFirstBadLineAndHasNoTotal) {
  const std::string schedule = kSchedule + "12;1;1000\n12;x;1000\n12;1;1000\n14;;1\n";
  const Result r =
      RunCalc({"bars", "--file", "s.csv", "--format", "tsv"}, kEnglish, {}, {{"s.csv", schedule}});
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_EQ(r.out, "mark\tdiameter\tcount\tlength\tarea\tmass\n\t12\t1\t1000\t1.131\t0.888\n");
  EXPECT_EQ(r.err,
            "lorit-calc: s.csv:3: column 2 'count': 'x' is not a number\n"
            "lorit-calc: s.csv:5: column 2 'count': the field is empty\n");
  // Nor is a summary written.
  const Result summary =
      RunCalc({"bars", "--file", "s.csv", "--summary"}, kEnglish, {}, {{"s.csv", schedule}});
  // A summary can only be written after every line is read, so bad input leaves it out entirely.
  EXPECT_EQ(summary.status, kExitBadInput);
  EXPECT_EQ(summary.out, "");
}

// Every group argument is checked before anything is written: out stays empty, and each bad group
// gets its own message.
TEST(BadInputTest, ABadGroupArgumentLeavesNoOutput) {
  const Result r = RunCalc({"bars", "12:1:1000", "13:1:1000", "12:x:1", "--format", "tsv"});
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("group 2 '13:1:1000'"), std::string::npos);
  EXPECT_NE(r.err.find("group 3 '12:x:1': count 'x' is not a number"), std::string::npos);
}

TEST(BadInputTest, ManyBadLinesAreCounted) {
  std::string schedule = kSchedule;
  for (int i = 0; i < 25; ++i) schedule += "13;1;1\n";
  const Result r = RunCalc({"bars", "--file", "-"}, kEnglish, schedule);
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_NE(r.err.find("standard input:21: column 1"), std::string::npos);
  EXPECT_EQ(r.err.find("standard input:22:"), std::string::npos);
  const std::string last = "lorit-calc: and 5 more bad lines\n";
  // The other 25 − 20 = 5 bad lines are counted in one last line.
  EXPECT_EQ(r.err.substr(r.err.size() - last.size()), last);
}

TEST(CharacterSetTest, MessagesAndTextTablesInKoi8) {
  // The C library's converters live in files of their own (gconv modules); a
  // cross-built test run under an emulator may have none to load.
  const iconv_t converter = iconv_open("KOI8-R", "UTF-8");
  // iconv_open returns (iconv_t)-1 when it cannot make the converter, and the test is skipped in
  // that case.
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT
    GTEST_SKIP() << "the C library has no KOI8-R converter here";
  }
  // The converter is only a probe; Run opens its own.
  iconv_close(converter);
  // KOI8-R has no « », so Russian messages quote with '"'.
  const Result r = RunCalc({"concrete", "C26/30"}, kRussianKoi8);
  EXPECT_EQ(r.status, kExitBadInput);
  // "неизвестный класс бетона" in KOI8-R.
  EXPECT_EQ(
      r.err.rfind("lorit-calc: \xCE\xC5\xC9\xDA\xD7\xC5\xD3\xD4\xCE\xD9\xCA \xCB\xCC\xC1\xD3\xD3 "
                  "\xC2\xC5\xD4\xCF\xCE\xC1 \"C26/30\"",
                  0),
      0u);
  // The text table for people is converted; tsv stays UTF-8.
  const Result text = RunCalc({"bars", "3:1:1000"}, kRussianKoi8);
  // A KOI8-R user gets the text table converted: the prefix is "Диаметр" in KOI8-R bytes followed
  // by the column padding.
  EXPECT_EQ(text.out.rfind("\xE4\xC9\xC1\xCD\xC5\xD4\xD2  ", 0), 0u);  // Диаметр
  const Result tsv = RunCalc({"concrete", "C8/10", "--format", "tsv"}, kRussianKoi8);
  // tsv output is not converted and stays in UTF-8 even for a KOI8-R user.
  EXPECT_EQ(tsv.out.rfind("fck\t8\tМПа\n", 0), 0u);
}

// The streams are built by hand because RunCalc always writes into a StringOutput. The failed
// write turns into kExitBadInput, with the cause named in the user's language.
TEST(WriteFailureTest, FullDiskIsReportedAndFails) {
  FullOutput out;
  calc::StringOutput err;
  calc::StringSource in("");
  TestStreams streams(out, err, in, {});
  const std::vector<std::string_view> arguments{"concrete", "C25/30"};
  EXPECT_EQ(calc::Run(arguments, kEnglish, streams), kExitBadInput);
  EXPECT_EQ(err.Text(), "lorit-calc: cannot write the output: No space left on device\n");
  // Help text goes through the same output, so a full destination fails --help too, and the
  // message is in Russian here.
  FullOutput help;
  calc::StringOutput helpErr;
  TestStreams helpStreams(help, helpErr, in, {});
  const std::vector<std::string_view> helpArguments{"--help"};
  EXPECT_EQ(calc::Run(helpArguments, kRussian, helpStreams), kExitBadInput);
  EXPECT_EQ(helpErr.Text(),
            "lorit-calc: не удалось записать результат: на устройстве не осталось места\n");
}

// The help text follows the user's language and names the separator that applies when --separator
// is not given. --version prints only the name and kVersion, with nothing on err.
TEST(HelpTest, InTheUsersLanguageWithTheirSeparator) {
  const Result english = RunCalc({"--help"});
  EXPECT_EQ(english.status, kExitSuccess);
  EXPECT_EQ(english.out.rfind("Usage: lorit-calc concrete CLASS", 0), 0u);
  EXPECT_NE(english.out.find("(default: the window's, here .)"), std::string::npos);
  const Result russian = RunCalc({"bars", "--help"}, kRussian);
  EXPECT_EQ(russian.out.rfind("Использование: lorit-calc concrete КЛАСС", 0), 0u);
  EXPECT_NE(russian.out.find("здесь ,)"), std::string::npos);
  const Result version = RunCalc({"--version"});
  EXPECT_EQ(version.out, std::string("lorit-calc ") + calc::kVersion + "\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace
