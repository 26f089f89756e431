// What lorit-calc says about bad input and wrong arguments, run whole on
// strings: in English and Russian, in a KOI8-R locale, with the exit
// status; and that bad input and a failed write never pass as output.
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <string>
#include <vector>

#include "run_fixture.h"

namespace {

using calc::kExitBadInput;
using calc::kExitUsage;
using calc_testing::FullOutput;
using calc_testing::kEnglish;
using calc_testing::kRussian;
using calc_testing::kRussianKoi8;
using calc_testing::Result;
using calc_testing::RunCalc;
using calc_testing::TestStreams;

// ---------------------------------------------------------------- bad input

struct MessageCase {
  // Each case runs the whole program once.
  const char* name;
  std::vector<std::string> arguments;
  // Chooses the Russian or the English environment, which sets both the message language and the
  // decimal separator.
  bool russian;
  std::string input;  // standard input
  // The expected exit status: kExitBadInput for bad data, kExitUsage for a wrong argument list.
  int status;
  // The exact error stream expected, including the program-name prefix and the final newline.
  std::string err;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public testing::TestWithParam<MessageCase> {};

// Only the status and the error stream are compared; standard output is not checked here.
TEST_P(MessageTest, SaysWhatAndWhere) {
  const MessageCase& c = GetParam();
  const Result r = RunCalc(c.arguments, c.russian ? kRussian : kEnglish, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.err, c.err);
}

// The classes are listed in the same order and spelling in both languages, because class labels
// are not translated.
const std::string kClasses =
    "C8/10, C12/15, C16/20, C20/25, C25/30, C30/37, C35/45, C40/50, C45/55, C50/60, C55/67, "
    "C60/75, C70/85, C80/95, C90/105";
// Bar diameters in millimetres, as listed when a diameter is not one of them.
const std::string kDiameters =
    "3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 45, 50, 55, 60, 70, 80";
// A header whose ';' separates fields. In the English environment '.' stays the decimal separator,
// so "2,5" is not a number there.
const std::string kSchedule = "diameter;count;length\n";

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
        MessageCase{"BlankCountArgument",
                    {"bars", "12: :1"},
                    false,
                    "",
                    kExitBadInput,
                    "lorit-calc: group 1 '12: :1': the count is empty\n"},
        MessageCase{"BlankLengthArgumentRussian",
                    {"bars", "12:1: "},
                    true,
                    "",
                    kExitBadInput,
                    "lorit-calc: группа 1 «12:1: »: длина не указана\n"},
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
        // Amounts of steel that cannot be: nothing is printed for the line.
        MessageCase{"NegativeCount",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;1;1000\n12;-5;1000\n",
                    kExitBadInput,
                    "lorit-calc: standard input:3: column 2 'count': '-5' is negative\n"},
        MessageCase{"NegativeLengthArgumentRussian",
                    {"bars", "12:5:-1,5"},
                    true,
                    {},
                    kExitBadInput,
                    "lorit-calc: группа 1 «12:5:-1,5»: длина «-1,5» — отрицательное число\n"},
        MessageCase{"AreaBeyondSinglePrecision",
                    {"bars", "--file", "-"},
                    false,
                    kSchedule + "12;3.4e38;1\n",
                    kExitBadInput,
                    "lorit-calc: standard input:2: column 2 'count': '3.4e38': the group's area "
                    "is beyond 3.4E38, the single-precision range\n"},
        MessageCase{"MassBeyondSinglePrecisionRussian",
                    {"bars", "--file", "-"},
                    true,
                    "Диаметр;Кол-во;Длина, мм\n3;1e37;1e10\n",
                    kExitBadInput,
                    "lorit-calc: стандартный ввод:2: столбец 3 «Длина, мм»: «1e10»: масса группы "
                    "больше 3,4E38, числа одинарной точности\n"},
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
        MessageCase{"FlagWithValueRussian",
                    {"concrete", "C8/10", "--plain=1"},
                    true,
                    "",
                    kExitUsage,
                    "lorit-calc: параметр «--plain» не принимает значения\nСправка: lorit-calc "
                    "--help\n"},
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
                    "lorit-calc: unknown format 'xml' (text, tsv, csv, json or report)\nTry "
                    "'lorit-calc --help' for more information.\n"},
        MessageCase{"UnknownFormatRussian",
                    {"concrete", "C8/10", "--format", "md"},
                    true,
                    "",
                    kExitUsage,
                    "lorit-calc: неизвестный формат «md» (text, tsv, csv, json или report)\n"
                    "Справка: lorit-calc --help\n"},
        MessageCase{"SummaryInReport",
                    {"bars", "--file", "s.csv", "--summary", "--format", "report"},
                    false,
                    "",
                    kExitUsage,
                    "lorit-calc: option '--summary' does not go with --format report: the report "
                    "holds every group and the total\nTry 'lorit-calc --help' for more "
                    "information.\n"},
        MessageCase{"SummaryInReportRussian",
                    {"bars", "12:1:1000", "--format=report", "--summary"},
                    true,
                    "",
                    kExitUsage,
                    "lorit-calc: параметр «--summary» не сочетается с --format report: отчёт "
                    "содержит каждую группу и итог\nСправка: lorit-calc --help\n"}),
    testing::PrintToStringParamName());

TEST(BadInputTest, OutputStopsBeforeTheFirstBadLineAndHasNoTotal) {
  const std::string schedule = kSchedule + "12;1;1000\n12;x;1000\n12;1;1000\n14;;1\n";
  // RunCalc's last argument supplies files by name, and messages name the file as given
  // ("s.csv:3").
  const Result r =
      RunCalc({"bars", "--file", "s.csv", "--format", "tsv"}, kEnglish, {}, {{"s.csv", schedule}});
  EXPECT_EQ(r.status, kExitBadInput);
  // The row starts with a tab because the schedule has no mark column, yet the table still has an
  // empty mark cell.
  EXPECT_EQ(r.out, "mark\tdiameter\tcount\tlength\tarea\tmass\n\t12\t1\t1000\t1.131\t0.888\n");
  EXPECT_EQ(r.err,
            "lorit-calc: s.csv:3: column 2 'count': 'x' is not a number\n"
            "lorit-calc: s.csv:5: column 2 'count': the field is empty\n");
  // Nor is a summary written.
  const Result summary =
      RunCalc({"bars", "--file", "s.csv", "--summary"}, kEnglish, {}, {{"s.csv", schedule}});
  // With --summary nothing at all is written, since a summary of part of the schedule would pass
  // for the whole.
  EXPECT_EQ(summary.status, kExitBadInput);
  EXPECT_EQ(summary.out, "");
}

TEST(BadInputTest, ABadGroupArgumentLeavesNoOutput) {
  // Group arguments are all checked before anything is printed: the output stays empty, and both
  // bad groups, 2 and 3, are reported.
  const Result r = RunCalc({"bars", "12:1:1000", "13:1:1000", "12:x:1", "--format", "tsv"});
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("group 2 '13:1:1000'"), std::string::npos);
  EXPECT_NE(r.err.find("group 3 '12:x:1': count 'x' is not a number"), std::string::npos);
}

// A source that hands out its text a line at a time and, from the second
// read on, notes what the error stream has received by then.
class WatchingSource : public calc::ByteSource {
 public:
  // Keeps a reference to the error output's delivered text, so that output must outlive this
  // source.
  WatchingSource(std::vector<std::string> pieces, const std::string& delivered)
      : pieces_(std::move(pieces)), delivered_(delivered) {}
  // Each call hands out one whole piece, a single line here, so the program cannot reach the line
  // after a bad one without another call.
  long Read(char* buffer, std::size_t size) override {
    // Before each call after the first, the error text delivered so far is recorded.
    if (next_ > 0) seen_.push_back(delivered_);
    // Returning 0 signals the end of input.
    if (next_ == pieces_.size()) return 0;
    const std::string& piece = pieces_[next_++];
    const std::size_t count = std::min(size, piece.size());
    std::copy_n(piece.data(), count, buffer);
    return static_cast<long>(count);
  }
  // What the error stream held at each read after the first.
  const std::vector<std::string>& seen() const { return seen_; }

 private:
  std::vector<std::string> pieces_;
  std::size_t next_ = 0;
  const std::string& delivered_;
  std::vector<std::string> seen_;
};

// An output that keeps only what has been delivered, not what it holds.
class DeliveredOutput : public calc::Output {
 public:
  // Holds only what has been delivered. Text still buffered in the Output does not show, so the
  // test proves the message was flushed, not merely queued.
  const std::string& delivered() const { return delivered_; }

 protected:
  // Takes every write and never fails.
  int Deliver(std::string_view bytes) override {
    delivered_.append(bytes);
    return 0;
  }

 private:
  std::string delivered_;
};

// The program must flush a line's error before asking for the next line.
TEST(BadInputTest, ABadLineIsReportedBeforeTheNextIsRead) {
  // On a long or endless input the user hears of a bad line at once.
  calc::StringOutput out;
  DeliveredOutput err;
  // `err` is declared before `in` and so outlives it, keeping the reference `in` holds valid.
  WatchingSource in({kSchedule, "12;x;1000\n", "12;1;1000\n", "12;1;1000\n"}, err.delivered());
  TestStreams streams(out, err, in, {});
  const std::vector<std::string_view> arguments{"bars", "--file", "-"};
  EXPECT_EQ(calc::Run(arguments, kEnglish, streams), kExitBadInput);
  const std::string message =
      "lorit-calc: standard input:2: column 2 'count': 'x' is not a number\n";
  // Reads after the header's: the bad line's, then the next one's, by which
  // time the message must have gone out.
  ASSERT_GE(in.seen().size(), 2u);
  // The second read fetches the bad line; nothing has gone wrong yet, so the error stream is
  // empty.
  EXPECT_EQ(in.seen()[0], "");
  // The third read fetches the line after the bad one. The bad line's message must already have
  // been delivered by then.
  EXPECT_EQ(in.seen()[1], message);
}

// A source whose reading runs out of memory.
class ExhaustingSource : public calc::ByteSource {
 public:
  // Throws on the very first read, before any output exists.
  long Read(char*, std::size_t) override { throw std::bad_alloc(); }
};

// Run catches the allocation failure and exits with kExitBadInput. It writes exactly one line, in
// the environment's language, and nothing else.
TEST(BadInputTest, MemoryRunningOutIsAMessageNotAnAbort) {
  for (const bool russian : {false, true}) {
    calc::StringOutput out;
    calc::StringOutput err;
    ExhaustingSource in;
    TestStreams streams(out, err, in, {});
    const std::vector<std::string_view> arguments{"bars", "--file", "-", "--format", "report"};
    EXPECT_EQ(calc::Run(arguments, russian ? kRussian : kEnglish, streams), kExitBadInput);
    EXPECT_EQ(err.Text(),
              russian ? "lorit-calc: не хватает памяти\n" : "lorit-calc: out of memory\n");
  }
}

TEST(BadInputTest, ManyBadLinesAreCounted) {
  std::string schedule = kSchedule;
  // 13 is not one of the diameters, so every row is bad in column 1.
  for (int i = 0; i < 25; ++i) schedule += "13;1;1\n";
  const Result r = RunCalc({"bars", "--file", "-"}, kEnglish, schedule);
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_NE(r.err.find("standard input:21: column 1"), std::string::npos);
  EXPECT_EQ(r.err.find("standard input:22:"), std::string::npos);
  const std::string last = "lorit-calc: and 5 more bad lines\n";
  EXPECT_EQ(r.err.substr(r.err.size() - last.size()), last);
}

// Every class and grade that a message lists, taken from the message as the
// user's terminal shows it and typed back in the same character set, is
// accepted: in UTF-8, in plain ASCII (where the C library writes the grades
// in Latin letters) and in KOI8-R.
TEST(CharacterSetTest, EveryListedChoiceIsAcceptedAsTyped) {
  // An English environment whose codeset name is the ASCII one, where grades must appear in Latin
  // letters.
  const calc::Environment ascii{false, "ANSI_X3.4-1968", '.'};
  for (const calc::Environment& user : {kEnglish, kRussian, ascii, kRussianKoi8}) {
    SCOPED_TRACE(user.codeset);
    // Without a KOI8-R converter in the C library, only that environment is skipped; the others
    // still run.
    if (user.codeset == "KOI8-R") {
      const iconv_t converter = iconv_open("KOI8-R", "UTF-8");
      // iconv_open reports failure by returning (iconv_t)-1.
      if (converter == reinterpret_cast<iconv_t>(-1)) continue;  // NOLINT
      iconv_close(converter);
    }
    // "Q9" is not a grade and "X" is not a class, so both messages list every choice in this
    // environment's character set.
    const std::string grades = RunCalc({"concrete", "C25/30", "Q9"}, user).err;
    const std::string classes = RunCalc({"concrete", "X"}, user).err;
    // "...; the grades are Ж3, ...; РК1 - РК6 (..." or "...; марки: ...", and
    // "...; the classes are C8/10, ..., C90/105\n" or "...; классы: ...".
    const auto list = [&user](const std::string& message, std::string_view between) {
      // The list follows " are " in English and ": " in Russian.
      const std::string_view lead = user.russian ? ": " : " are ";
      // The search starts at the first "; ", so the ": " right after "lorit-calc" is passed over.
      const std::size_t start = message.find(lead, message.find("; ")) + lead.size();
      // The grade list ends before " (" and the class list at the newline. When one of the two is
      // missing, find gives npos and min picks the other.
      const std::size_t end = std::min(message.find(" (", start), message.find('\n', start));
      std::vector<std::string> items;
      std::string rest = message.substr(start, end - start);
      // Splits the text at each separator, then keeps what follows the last one. Grades are split
      // at "; ", so "Ж3, Ж4, СЖ1 - СЖ3" stays one item.
      for (std::size_t at = rest.find(between); at != std::string::npos; at = rest.find(between)) {
        items.push_back(rest.substr(0, at));
        rest.erase(0, at + between.size());
      }
      items.push_back(rest);
      return items;
    };
    const std::vector<std::string> gradeList = list(grades, "; ");
    const std::vector<std::string> classList = list(classes, ", ");
    // Five grade groups and fifteen classes. Fewer would mean the parsing above went astray and
    // the loops below proved nothing.
    ASSERT_EQ(gradeList.size(), 5u) << grades;
    ASSERT_EQ(classList.size(), 15u) << classes;
    // Each grade group is typed back whole, with its commas and dash, exactly as the message
    // showed it.
    for (const std::string& grade : gradeList) {
      EXPECT_EQ(RunCalc({"concrete", "C25/30", grade}, user).status, calc::kExitSuccess) << grade;
    }
    for (const std::string& label : classList) {
      EXPECT_EQ(RunCalc({"concrete", label}, user).status, calc::kExitSuccess) << label;
    }
  }
}

// Unlike the loop above, this test cannot mean anything without KOI8-R, so it is skipped whole.
TEST(CharacterSetTest, MessagesAndTextTablesInKoi8) {
  // The C library's converters live in files of their own (gconv modules); a
  // cross-built test run under an emulator may have none to load.
  const iconv_t converter = iconv_open("KOI8-R", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT
    GTEST_SKIP() << "the C library has no KOI8-R converter here";
  }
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
  // The human-readable table's header is converted to the terminal's codeset.
  EXPECT_EQ(text.out.rfind("\xE4\xC9\xC1\xCD\xC5\xD4\xD2  ", 0), 0u);  // Диаметр
  const Result tsv = RunCalc({"concrete", "C8/10", "--format", "tsv"}, kRussianKoi8);
  // tsv output is left in UTF-8 even in a KOI8-R locale.
  EXPECT_EQ(tsv.out.rfind("fck\t8\tМПа\n", 0), 0u);
}

// Every write to FullOutput fails. The program reports the failure and exits with kExitBadInput
// rather than reporting success.
TEST(WriteFailureTest, FullDiskIsReportedAndFails) {
  FullOutput out;
  calc::StringOutput err;
  // Empty input, shared by both runs; neither command reads it.
  calc::StringSource in("");
  TestStreams streams(out, err, in, {});
  const std::vector<std::string_view> arguments{"concrete", "C25/30"};
  EXPECT_EQ(calc::Run(arguments, kEnglish, streams), kExitBadInput);
  EXPECT_EQ(err.Text(), "lorit-calc: cannot write the output: no space left on the device\n");
  FullOutput help;
  calc::StringOutput helpErr;
  TestStreams helpStreams(help, helpErr, in, {});
  const std::vector<std::string_view> helpArguments{"--help"};
  // Even the help text's failed write is reported, here in Russian.
  EXPECT_EQ(calc::Run(helpArguments, kRussian, helpStreams), kExitBadInput);
  EXPECT_EQ(helpErr.Text(), "lorit-calc: не удалось записать результат: на устройстве нет места\n");
}

}  // namespace
