// lorit-calc --format report run whole on strings: for a state given on the
// command line, in a schedule file or on standard input, it prints the very
// calculation record the window's printed report is made from, under
// either separator; bad input leaves no record at all.
#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <string>
#include <vector>

#include "report/record.h"
#include "report/render.h"
#include "run_fixture.h"

namespace {

using calc::kExitBadInput;
using calc::kExitSuccess;
using calc_testing::kEnglish;
using calc_testing::kRussian;
using calc_testing::Result;
using calc_testing::RunCalc;

// ---------------------------------------------------------------- concrete

struct ConcreteCase {
  const char* name;
  std::vector<std::string> arguments;
  calc::Environment environment;
  // The state the arguments name, by the positions in the window's lists.
  int classIndex;
  int gradeIndex;
  bool reinforced;
  char separator;
};

void PrintTo(const ConcreteCase& c, std::ostream* os) { *os << c.name; }

class ConcreteReportTest : public testing::TestWithParam<ConcreteCase> {};

TEST_P(ConcreteReportTest, PrintsThePagesRecord) {
  const ConcreteCase& c = GetParam();
  const Result r = RunCalc(c.arguments, c.environment);
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, report::Markdown(report::ConcreteRecord(c.classIndex, c.gradeIndex, c.reinforced,
                                                           c.separator)));
}

// Classes: C8/10 is 0, C25/30 4, C55/67 10, C80/95 13, C90/105 14. Grades:
// "Ж3, Ж4, СЖ1 - СЖ3" 0, "Ж1, Ж2" 1, "П1, П2" 2, "П3 - П5" 3, "РК1 - РК6" 4.
INSTANTIATE_TEST_SUITE_P(
    States, ConcreteReportTest,
    testing::Values(ConcreteCase{"DefaultsUnderTheUsersComma",
                                 {"concrete", "C25/30", "--format", "report"},
                                 kRussian,
                                 4,
                                 2,
                                 true,
                                 ','},
                    ConcreteCase{"CyrillicClassPlainFullStopGiven",
                                 {"concrete", "С55/67", "РК2", "--plain", "--format=report",
                                  "--separator", "."},
                                 kRussian,
                                 10,
                                 4,
                                 false,
                                 '.'},
                    ConcreteCase{"HighStrengthReinforcedMarkInARange",
                                 {"concrete", "C80/95", "П4", "--format", "report"},
                                 kRussian,
                                 13,
                                 3,
                                 true,
                                 ','},
                    // The record is the window's, in Russian, whatever the user's language.
                    ConcreteCase{"EnglishUserGradeEntryOptionsFirst",
                                 {"--format", "report", "concrete", "C90/105", "Ж1, Ж2"},
                                 kEnglish,
                                 14,
                                 1,
                                 true,
                                 '.'},
                    ConcreteCase{
                        "CommaGivenToAFullStopUser",
                        {"concrete", "C8/10", "СЖ2", "--format", "report", "--separator=,"},
                        kEnglish,
                        0,
                        0,
                        true,
                        ','}),
    testing::PrintToStringParamName());

TEST(ConcreteReportTextTest, HoldsTheDesignValuesAsWorkedOut) {
  // C55/67 reinforced: γc = 1,5 / (1,1 − 0,002 · 55), shown 1,52, and
  // fcd = 55 / 1,52 shown 36,30, the substitution marked as rounded.
  const std::string out = RunCalc({"concrete", "C55/67", "--format", "report"}, kRussian).out;
  EXPECT_EQ(out.rfind("# Характеристики бетона\n", 0), 0u);
  EXPECT_NE(out.find("| C55/67 | П1, П2 | да |\n"), std::string::npos) << out;
  EXPECT_NE(out.find("| 1,5 / (1,1 − 0,002 · fck) | 1,5 / (1,1 − 0,002 · 55) | 1,52 |  |"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("| fck / γc | 55 / 1,52 \\* | 36,30 | МПа |"), std::string::npos) << out;
  // C25/30 under a full stop: 1.5 is exact, so nothing is marked.
  const std::string exact = RunCalc({"concrete", "C25/30", "--format", "report"}).out;
  EXPECT_NE(exact.find("| fck / γc | 25 / 1.5 | 16.67 | МПа |"), std::string::npos) << exact;
  EXPECT_EQ(exact.find("\\*"), std::string::npos) << exact;
}

// ---------------------------------------------------------------- bars

struct BarsCase {
  const char* name;
  std::vector<std::string> arguments;
  calc::Environment environment;
  std::string input;  // standard input
  std::map<std::string, std::string> files;
  // The groups as the window would hold them (diameter by its place in the
  // list: 3 mm is 0, 8 mm 4, 10 mm 5, 12 mm 6, 25 mm 12, 80 mm 22), and the
  // marks read.
  std::vector<rebar::GroupInput> groups;
  std::vector<std::string> marks;
  char separator;
};

void PrintTo(const BarsCase& c, std::ostream* os) { *os << c.name; }

class BarsReportTest : public testing::TestWithParam<BarsCase> {};

TEST_P(BarsReportTest, PrintsTheCalculatorsRecord) {
  const BarsCase& c = GetParam();
  const Result r = RunCalc(c.arguments, c.environment, c.input, c.files);
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, report::Markdown(report::BarsRecord(c.groups, c.separator, c.marks)));
}

// Forty groups of every diameter in turn, as a schedule and as the record
// expects them: a sum too long to be written term by term.
BarsCase LongSchedule() {
  BarsCase c{"FortyGroupsFromAFile",
             {"bars", "--file", "long.tsv", "--format", "report"},
             kEnglish,
             {},
             {},
             {},
             {},
             '.'};
  std::string schedule = "diameter\tcount\tlength\n";
  const char* const diameters[] = {"3",  "4",  "5",  "6",  "8",  "10", "12", "14",
                                   "16", "18", "20", "22", "25", "28", "32", "36",
                                   "40", "45", "50", "55", "60", "70", "80"};
  for (int i = 0; i < 40; ++i) {
    const std::string count = std::to_string(i + 1);
    const std::string length = std::to_string(1000 + 25 * i);
    schedule += std::string(diameters[i % 23]) + "\t" + count + "\t" + length + "\n";
    c.groups.push_back({i % 23, count, length});
  }
  c.files = {{"long.tsv", schedule}};
  return c;
}

// Enough groups that the record's rows wait in temporary files rather than
// in memory (calc::Spool), with marks on some of them.
BarsCase ScheduleThroughTemporaryFiles() {
  BarsCase c{"SixtyThousandGroupsThroughTemporaryFiles",
             {"bars", "--file", "-", "--format", "report"},
             kRussian,
             {},
             {},
             {},
             {},
             ','};
  c.input = "Марка;Диаметр;Кол-во;Длина, мм\n";
  const char* const diameters[] = {"3", "12", "25", "80"};
  const int indices[] = {0, 6, 12, 22};
  for (int i = 0; i < 60000; ++i) {
    const std::string mark = i % 7 == 0 ? "К" + std::to_string(i) : "";
    const std::string count = std::to_string(i % 37);
    const std::string length = std::to_string(100 + i % 12000);
    c.input += mark + ";" + diameters[i % 4] + ";" + count + ";" + length + "\n";
    c.groups.push_back({indices[i % 4], count, length});
    c.marks.push_back(mark);
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Schedules, BarsReportTest,
    testing::Values(
        BarsCase{"ArgumentsUnderTheUsersComma",
                 {"bars", "25:1:1000", "3:1:1234", "80:250:12000", "--format", "report"},
                 kRussian,
                 {},
                 {},
                 {{12, "1", "1000"}, {0, "1", "1234"}, {22, "250", "12000"}},
                 {},
                 ','},
        BarsCase{"CountsAndLengthsAsTyped",
                 {"bars", "12: 007 :1000", "25:2,5:1e3", "--format", "report"},
                 kRussian,
                 {},
                 {},
                 {{6, " 007 ", "1000"}, {12, "2,5", "1e3"}},
                 {},
                 ','},
        BarsCase{
            "FileWithMarksQuotedAndWithMarkup",
            {"bars", "--file", "s.csv", "--format", "report"},
            kRussian,
            {},
            {{"s.csv", "Марка;Диаметр;Кол-во;Длина, мм\n\"К;1\";25;2,5;1000\nК|2_*;12;10;6000\n"}},
            {{12, "2,5", "1000"}, {6, "10", "6000"}},
            {"К;1", "К|2_*"},
            ','},
        BarsCase{"StandardInputWithByteOrderMarkCrLfAndComments",
                 {"bars", "--file", "-", "--format", "report"},
                 kEnglish,
                 "\xEF\xBB\xBF# slab "
                 "P1\r\ndiameter\tcount\tlength\r\n\r\n8\t120\t1150\r\n12\t24\t5950\r\n",
                 {},
                 {{4, "120", "1150"}, {6, "24", "5950"}},
                 {},
                 '.'},
        BarsCase{"EmptyMarksGiveNoMarkColumn",
                 {"bars", "--file", "s.csv", "--format", "report"},
                 kEnglish,
                 {},
                 {{"s.csv", "mark,diameter,count,length\n,10,3,2000\n"}},
                 {{5, "3", "2000"}},
                 {""},
                 '.'},
        BarsCase{"FullStopGivenToACommaUser",
                 {"bars", "--file", "s.csv", "--format", "report", "--separator", "."},
                 kRussian,
                 {},
                 {{"s.csv", "diameter;count;length\n25;2.5;1000\n"}},
                 {{12, "2.5", "1000"}},
                 {},
                 '.'},
        BarsCase{"HeaderOnly",
                 {"bars", "--file", "-", "--format", "report"},
                 kRussian,
                 "Диаметр;Кол-во;Длина, мм\n",
                 {},
                 {},
                 {},
                 ','},
        LongSchedule(), ScheduleThroughTemporaryFiles()),
    testing::PrintToStringParamName());

TEST(BarsReportTextTest, HoldsEachGroupsFormulasWithTheBarTablesValues) {
  // 12 mm: 1,131 cm2 a bar, 0,888 kg a metre; ten bars of 6000 mm.
  const std::string out = RunCalc({"bars", "12:10:6000", "--format", "report"}, kRussian).out;
  EXPECT_EQ(out.rfind("# Арматурный калькулятор\n", 0), 0u);
  EXPECT_NE(out.find("| 1 | 12 | 10 | 6000 |\n"), std::string::npos) << out;
  EXPECT_NE(out.find("| a1 · n1 | 1,131 · 10 | 11,310 | см2 |"), std::string::npos) << out;
  EXPECT_NE(out.find("| m1 · n1 · l1 · 0,001 | 0,888 · 10 · 6000 · 0,001 | 53,280 | кг |"),
            std::string::npos)
      << out;
}

TEST(BarsReportTextTest, BadInputLeavesNoRecordAndNamesThePlace) {
  const std::string schedule = "Марка;Диаметр;Кол-во;Длина, мм\nК1;12;10;6000\nК2;12;1x;6000\n";
  const Result file = RunCalc({"bars", "--file", "s.csv", "--format", "report"}, kEnglish, {},
                              {{"s.csv", schedule}});
  EXPECT_EQ(file.status, kExitBadInput);
  EXPECT_EQ(file.out, "");
  EXPECT_EQ(file.err, "lorit-calc: s.csv:3: column 3 'Кол-во': '1x' is not a number\n");

  const Result arguments = RunCalc({"bars", "12:1:1000", "12:1:", "--format", "report"}, kRussian);
  EXPECT_EQ(arguments.status, calc::kExitUsage);
  EXPECT_EQ(arguments.out, "");
  const Result values =
      RunCalc({"bars", "12:1:1000", "13:1:1000", "12:1:1e39", "--format", "report"}, kEnglish);
  EXPECT_EQ(values.status, kExitBadInput);
  EXPECT_EQ(values.out, "");
  EXPECT_NE(values.err.find("group 2 '13:1:1000'"), std::string::npos) << values.err;
  EXPECT_NE(values.err.find("group 3 '12:1:1e39'"), std::string::npos) << values.err;

  const Result header = RunCalc({"bars", "--file", "-", "--format", "report"}, kEnglish,
                                "diameter;amount;length\n12;1;1000\n");
  EXPECT_EQ(header.status, kExitBadInput);
  EXPECT_EQ(header.out, "");
}

// ---------------------------------------------------------------- character sets

TEST(ReportCharacterSetTest, Koi8UserGetsTheRecordInKoi8WithYcForGamma) {
  // The C library's converters live in files of their own (gconv modules); a
  // cross-built test run under an emulator may have none to load.
  const iconv_t converter = iconv_open("KOI8-R", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) {  // NOLINT
    GTEST_SKIP() << "the C library has no KOI8-R converter here";
  }
  iconv_close(converter);
  const Result r =
      RunCalc({"concrete", "C55/67", "--format", "report"}, calc_testing::kRussianKoi8);
  EXPECT_EQ(r.status, kExitSuccess);
  // "# Характеристики бетона" in KOI8-R.
  EXPECT_EQ(r.out.rfind("# \xE8\xC1\xD2\xC1\xCB\xD4\xC5\xD2\xC9\xD3\xD4\xC9\xCB\xC9 "
                        "\xC2\xC5\xD4\xCF\xCE\xC1\n",
                        0),
            0u);
  // KOI8-R has no Greek: γc is written as the window captions it, and the
  // multiplication dot, which KOI8-R has, is its byte.
  EXPECT_NE(r.out.find("\n| Yc | "), std::string::npos);
  EXPECT_NE(r.out.find("| fck / Yc | 55 / 1,52 \\* | 36,30 |"), std::string::npos);
  EXPECT_NE(r.out.find("0,002 \x9E 55"), std::string::npos);
  EXPECT_EQ(r.out.find('?'), std::string::npos) << "a character lost on the way";
  EXPECT_EQ(r.out.find("\xCE\xB3"), std::string::npos) << "γ left in UTF-8";
}

TEST(ReportCharacterSetTest, AsciiUserGetsReadableFormulas) {
  // The C locale's set, where nothing is set at all: the C library writes the
  // Russian text in Latin letters, and would write the multiplication dot as
  // '?' and γ as "g".
  const calc::Environment ascii{false, "ANSI_X3.4-1968", '.'};
  const Result bars = RunCalc({"bars", "12:10:6000", "--format", "report"}, ascii);
  EXPECT_EQ(bars.status, kExitSuccess);
  EXPECT_NE(bars.out.find("| m1 x n1 x l1 x 0.001 | 0.888 x 10 x 6000 x 0.001 | 53.280 |"),
            std::string::npos)
      << bars.out;
  const Result concrete = RunCalc({"concrete", "C55/67", "--format", "report"}, ascii);
  EXPECT_NE(concrete.out.find("| fck / Yc | 55 / 1.52 \\* | 36.30 |"), std::string::npos)
      << concrete.out;
  EXPECT_NE(concrete.out.find("| 1.5 / (1.1 - 0.002 x fck) | 1.5 / (1.1 - 0.002 x 55) | 1.52 |"),
            std::string::npos)
      << concrete.out;
  for (const std::string& out : {bars.out, concrete.out}) {
    EXPECT_EQ(out.find('?'), std::string::npos) << out;  // nothing lost
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x80;
    })) << out;
  }
}

TEST(ReportCharacterSetTest, Utf8UserGetsTheRecordAsItIs) {
  const Result r = RunCalc({"concrete", "C55/67", "--format", "report"}, kRussian);
  EXPECT_NE(r.out.find("\n| γc | "), std::string::npos);
}

}  // namespace
