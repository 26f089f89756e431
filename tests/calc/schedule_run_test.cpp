// Schedules as users bring them, run whole: files that spreadsheets save
// on Windows and elsewhere, the table the window copies, and input that
// fails or never ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading_fixture.h"
#include "report/page_table.h"
#include "report/render.h"
#include "run_fixture.h"

namespace {

using calc::kExitBadInput;
using calc::kExitSuccess;
using calc_testing::kEnglish;
using calc_testing::kRussian;
using calc_testing::Result;
using calc_testing::RunCalc;

// A text of the Basic Multilingual Plane as UTF-16LE bytes, with the
// byte-order mark a spreadsheet's "Unicode text" starts with.
std::string Utf16LeWithMark(std::u16string_view text) {
  std::string out = "\xFF\xFE";
  for (const char16_t c : text) {
    out += static_cast<char>(c & 0xFF);
    out += static_cast<char>(c >> 8);
  }
  return out;
}

// Ten bars of 12 mm, 6000 mm: 11.310 cm2 and 53.280 kg (1.131 cm2 and
// 0.888 kg/m a bar); one of 25 mm, 1000 mm: 4.909 and 3.840.
const std::string kTsvOut =
    "mark\tdiameter\tcount\tlength\tarea\tmass\n"
    "К1\t12\t10\t6000\t11,310\t53,280\n"
    "К2\t25\t1\t1000\t4,909\t3,840\n"
    "total\t\t\t\t16,219\t57,120\n";

struct FileCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> options;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class SpreadsheetFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(SpreadsheetFileTest, ReadsTheSameSchedule) {
  std::vector<std::string> arguments{"bars", "--file", "s", "--format", "tsv"};
  arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
  const Result r = RunCalc(arguments, kRussian, {}, {{"s", GetParam().bytes}});
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out, kTsvOut);
}

// Марка;Диаметр;Кол-во;"Длина, мм", К1, К2 in each 8-bit set's bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, SpreadsheetFileTest,
    testing::Values(
        FileCase{"Utf8", "Марка;Диаметр;Кол-во;Длина, мм\nК1;12;10;6000\nК2;25;1;1000\n", {}},
        FileCase{"Utf8WithMarkAndCrLf",
                 "\xEF\xBB\xBFМарка;Диаметр;Кол-во;Длина, мм\r\nК1;12;10;6000\r\nК2;25;1;1000\r\n",
                 {}},
        FileCase{
            "Cp1251CsvFromWindows",
            "\xCC\xE0\xF0\xEA\xE0;\xC4\xE8\xE0\xEC\xE5\xF2\xF0;\xCA\xEE\xEB-\xE2\xEE;"
            "\"\xC4\xEB\xE8\xED\xE0, \xEC\xEC\"\r\n\xCA\x31;12;10;6000\r\n\xCA\x32;25;1;1000\r\n",
            {}},
        FileCase{"Utf16LeUnicodeText",
                 Utf16LeWithMark(u"Марка\tДиаметр\tКол-во\tДлина, мм\r\nК1\t12\t10\t6000\r\n"
                                 u"К2\t25\t1\t1000\r\n"),
                 {}},
        FileCase{
            "CrOnlyLineEnds", "Марка;Диаметр;Кол-во;Длина, мм\rК1;12;10;6000\rК2;25;1;1000\r", {}},
        FileCase{"Koi8rGiven",
                 "\xED\xC1\xD2\xCB\xC1;\xE4\xC9\xC1\xCD\xC5\xD4\xD2;\xEB\xCF\xCC-\xD7\xCF;"
                 "\xE4\xCC\xC9\xCE\xC1, \xCD\xCD\n\xEB\x31;12;10;6000\n\xEB\x32;25;1;1000\n",
                 {"--encoding", "koi8-r"}},
        FileCase{"Cp866Given",
                 "\x8C\xA0\xE0\xAA\xA0;\x84\xA8\xA0\xAC\xA5\xE2\xE0;\x8A\xAE\xAB-\xA2\xAE;"
                 "\x84\xAB\xA8\xAD\xA0, \xAC\xAC\r\n\x8A\x31;12;10;6000\r\n\x8A\x32;25;1;1000\r\n",
                 {"--encoding", "CP866"}}),
    testing::PrintToStringParamName());

// LibreOffice writes a mark that starts with '#' without quotes: after the
// header it is a group like any other, counted in the total.
TEST(ScheduleRunTest, HashMarkIsCounted) {
  const Result r =
      RunCalc({"bars", "--file", "-", "--format", "tsv"}, kRussian,
              "# Плита П1\nМарка;Диаметр;Кол-во;Длина, мм\n#2;12;10;6000\nК2;25;1;1000\n");
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\"#2\"\t12\t10\t6000\t11,310\t53,280\n"
            "К2\t25\t1\t1000\t4,909\t3,840\n"
            "total\t\t\t\t16,219\t57,120\n");
}

// What the window's "Копировать таблицу" puts on the clipboard reads back:
// its captions, its count "07" read as the window reads it (7 bars), its
// idle rows (0 bars of 3 mm) and no group for its total row.
TEST(ScheduleRunTest, WindowsCopiedTableReadsBack) {
  const std::vector<rebar::GroupInput> rows{
      {6, "07", "1000"}, {12, "1", "1000"}, {0, "0", "1000"}, {0, "0", "1000"}, {0, "0", "1000"}};
  const std::string copied = report::Tsv(report::BarsTable(rows, ','));
  const Result r = RunCalc({"bars", "--file", "-", "--format", "tsv"}, kRussian, copied);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, kExitSuccess);
  // 7 x 1.131 = 7.917 cm2, 7 x 0.888 = 6.216 kg.
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\t12\t07\t1000\t7,917\t6,216\n"
            "\t25\t1\t1000\t4,909\t3,840\n"
            "\t3\t0\t1000\t0,000\t0,000\n"
            "\t3\t0\t1000\t0,000\t0,000\n"
            "\t3\t0\t1000\t0,000\t0,000\n"
            "total\t\t\t\t12,826\t10,056\n");
}

Result RunOn(calc::ByteSource& in, const std::vector<std::string>& arguments) {
  calc::StringOutput out;
  calc::StringOutput err;
  calc_testing::TestStreams streams(out, err, in, {});
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const int status = calc::Run(views, kEnglish, streams);
  return {status, out.Text(), err.Text()};
}

TEST(ScheduleRunTest, HalfALineBeforeAReadFailureIsNoGroup) {
  // "12;1" would be read as a line with two fields, "12;10;60" as a group.
  for (const std::string cut : {"12;1", "12;10;60"}) {
    const std::string text = "diameter;count;length\n25;1;1000\n" + cut;
    calc_testing::CutSource in(text, text.size());
    const Result r = RunOn(in, {"bars", "--file", "-", "--format", "tsv"});
    EXPECT_EQ(r.status, kExitBadInput);
    EXPECT_EQ(r.err, "lorit-calc: cannot read standard input: Input/output error\n") << cut;
    EXPECT_EQ(r.out, "mark\tdiameter\tcount\tlength\tarea\tmass\n\t25\t1\t1000\t4.909\t3.840\n");
  }
}

TEST(ScheduleRunTest, EndlessInputEndsWithItsFirstLine) {
  calc_testing::EndlessSource in('\0');
  const Result r = RunOn(in, {"bars", "--file", "-"});
  EXPECT_EQ(r.status, kExitBadInput);
  EXPECT_EQ(r.err,
            "lorit-calc: standard input:1: the line is longer than 1 MiB; the file is not read "
            "further\n");
  EXPECT_LT(in.read(), std::size_t{2} << 20);
}

}  // namespace
