// Reading records from bytes: files as spreadsheets and other systems save
// them (UTF-8 with or without a byte-order mark, UTF-16 with one, CP1251
// and the other 8-bit sets, LF, CR LF and CR line ends), how UTF-8 is told
// from CP1251, the length limit on endless input, and read failures that
// cut a line at any place.
#include "calc/record_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "reading_fixture.h"

namespace {

using calc::Encoding;
using calc::EncodingChoice;
using calc::LineProblem;
using calc::RecordReader;
using calc::StringSource;
using calc_testing::CutSource;
using calc_testing::EndlessSource;
using calc_testing::Got;
using namespace std::string_literals;

std::vector<Got> Records(RecordReader& reader, char delimiter) {
  std::vector<Got> got;
  while (reader.NextRecord(delimiter)) got.push_back(calc_testing::Current(reader));
  return got;
}

// A UTF-16 text of ASCII characters, each with a zero byte.
std::string Utf16(std::string_view ascii, bool little) {
  std::string out;
  for (const char c : ascii) {
    out += little ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return out;
}

// ---------------------------------------------------------------- files

struct FileCase {
  const char* name;
  std::string bytes;
  std::optional<Encoding> given;
  Encoding encoding;
  EncodingChoice choice;
  std::vector<Got> records;  // with the delimiter ';' or, for UTF-16, a tab
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class RecordFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(RecordFileTest, SameRecordsWhereverTheReadsCut) {
  const FileCase& c = GetParam();
  const char delimiter = c.bytes.find(';') != std::string::npos ? ';' : '\t';
  for (const std::size_t piece :
       {std::size_t{1 << 16}, std::size_t{1}, std::size_t{2}, std::size_t{3}}) {
    StringSource source(c.bytes, piece);
    RecordReader reader(source, c.given);
    EXPECT_EQ(Records(reader, delimiter), c.records) << "pieces of " << piece;
    EXPECT_EQ(reader.encoding(), c.encoding);
    EXPECT_EQ(reader.encodingChoice(), c.choice);
  }
}

const auto kAny = std::nullopt;
const auto kUtf8 = Encoding::Utf8;
const auto kValid = EncodingChoice::ValidUtf8;

// "Кол-во" in CP1251 and the same mark in KOI8-R and CP866.
const std::string kCountCp1251 = "\xCA\xEE\xEB-\xE2\xEE";
const std::string kMarkKoi8 = "\xEB\xE1";   // КА
const std::string kMarkCp866 = "\x8A\x80";  // КА

INSTANTIATE_TEST_SUITE_P(
    Files, RecordFileTest,
    testing::Values(FileCase{"LfCrLfAndCrAreEachOneLine",
                             "a;1\nb;2\r\nc;3\rd;4\n\ne;5",
                             kAny,
                             kUtf8,
                             kValid,
                             {{1, {"a", "1"}},
                              {2, {"b", "2"}},
                              {3, {"c", "3"}},
                              {4, {"d", "4"}},
                              {5, {""}},
                              {6, {"e", "5"}}}},
                    FileCase{"CrOnly",
                             "a;1\rb;2\r\rc;3\r",
                             kAny,
                             kUtf8,
                             kValid,
                             {{1, {"a", "1"}}, {2, {"b", "2"}}, {3, {""}}, {4, {"c", "3"}}}},
                    FileCase{"CrAsTheLastByte", "a;1\r", kAny, kUtf8, kValid, {{1, {"a", "1"}}}},
                    FileCase{"LfCrIsTwoLineEnds",
                             "a;1\n\rb;2",
                             kAny,
                             kUtf8,
                             kValid,
                             {{1, {"a", "1"}}, {2, {""}}, {3, {"b", "2"}}}},
                    FileCase{"QuotedLineBreaksInACrOnlyFile",
                             "\"x\ry\";1\rz;2\r",
                             kAny,
                             kUtf8,
                             kValid,
                             {{1, {"x\ny", "1"}}, {3, {"z", "2"}}}},
                    FileCase{"Utf8ByteOrderMark",
                             "\xEF\xBB\xBF\xD0\x9A;1\n",
                             kAny,
                             kUtf8,
                             EncodingChoice::ByteOrderMark,
                             {{1, {"К", "1"}}}},
                    FileCase{"Utf8ByteOrderMarkGiven",
                             "\xEF\xBB\xBF"
                             "a;1\n",
                             Encoding::Utf8,
                             kUtf8,
                             EncodingChoice::Given,
                             {{1, {"a", "1"}}}},
                    FileCase{"Cp1251",
                             kCountCp1251 + ";\xC4\xEB\xE8\xED\xE0\r\n1;2\r\n",
                             kAny,
                             Encoding::Cp1251,
                             EncodingChoice::NotUtf8,
                             {{1, {"Кол-во", "Длина"}}, {2, {"1", "2"}}}},
                    FileCase{"Koi8rGiven",
                             "mark;n\n" + kMarkKoi8 + ";1\n",
                             Encoding::Koi8r,
                             Encoding::Koi8r,
                             EncodingChoice::Given,
                             {{1, {"mark", "n"}}, {2, {"КА", "1"}}}},
                    FileCase{"Cp866Given",
                             "mark;n\n" + kMarkCp866 + ";1\n",
                             Encoding::Cp866,
                             Encoding::Cp866,
                             EncodingChoice::Given,
                             {{1, {"mark", "n"}}, {2, {"КА", "1"}}}},
                    // A spreadsheet's "Unicode text": UTF-16LE with its mark, tabs, CR LF.
                    FileCase{"Utf16LeWithMark",
                             "\xFF\xFE" + Utf16("d\tn\r\n12\t1\r\n", true) +
                                 std::string("\x1A\x04\r\0\n\0", 6),
                             kAny,
                             Encoding::Utf16Le,
                             EncodingChoice::ByteOrderMark,
                             {{1, {"d", "n"}}, {2, {"12", "1"}}, {3, {"К"}}}},
                    FileCase{"Utf16BeWithMark",
                             "\xFE\xFF" + Utf16("d\tn\n12\t1\n", false),
                             kAny,
                             Encoding::Utf16Be,
                             EncodingChoice::ByteOrderMark,
                             {{1, {"d", "n"}}, {2, {"12", "1"}}}},
                    FileCase{"Utf16LeGivenWithoutMark",
                             Utf16("d\tn\n", true),
                             Encoding::Utf16Le,
                             Encoding::Utf16Le,
                             EncodingChoice::Given,
                             {{1, {"d", "n"}}}},
                    FileCase{"Utf16LeGivenWithMark",
                             "\xFF\xFE" + Utf16("d\tn", true),
                             Encoding::Utf16Le,
                             Encoding::Utf16Le,
                             EncodingChoice::Given,
                             {{1, {"d", "n"}}}},
                    // Given, UTF-8 is UTF-8 even where it is not valid: the bytes pass.
                    FileCase{"Utf8GivenKeepsBadBytes",
                             "\xCA;1\n",
                             Encoding::Utf8,
                             kUtf8,
                             EncodingChoice::Given,
                             {{1, {"\xCA", "1"}}}},
                    FileCase{"Empty", "", kAny, kUtf8, kValid, {}},
                    FileCase{"Utf16MarkOnly",
                             "\xFF\xFE",
                             kAny,
                             Encoding::Utf16Le,
                             EncodingChoice::ByteOrderMark,
                             {}}),
    testing::PrintToStringParamName());

// ---------------------------------------------------------------- telling UTF-8 from CP1251

// The encoding settled on the header, with `before` ahead of it and
// `after` behind it.
std::pair<Encoding, std::string> Settled(const std::string& before, const std::string& header,
                                         const std::string& after, std::size_t piece) {
  StringSource source(before + header + "\n" + after, piece);
  RecordReader reader(source, std::nullopt);
  std::string_view line;
  while (reader.NextLine(line) && line.front() == '#') {
  }
  const std::string settled(reader.SettleEncoding());
  return {reader.encoding(), settled};
}

TEST(EncodingDetectionTest, OnTheHeaderAndTheFirstRead) {
  const std::string cp1251 = "\xC4\xE8\xE0\xEC\xE5\xF2\xF0";  // Диаметр
  const std::string comments(RecordReader::kDetectionBytes, '#');
  const std::string lines = "\n" + std::string(RecordReader::kDetectionBytes, ' ');
  const std::size_t file = RecordReader::kDetectionBytes;  // a file's reads
  EXPECT_EQ(Settled("", cp1251, "", file), std::make_pair(Encoding::Cp1251, "Диаметр"s));
  // CP1251 only in a mark further down, but within the first read...
  EXPECT_EQ(Settled("", "d", "\xCA;1\n", file).first, Encoding::Cp1251);
  // ... and past it: the file is taken as UTF-8.
  EXPECT_EQ(Settled("", "d", lines + "\xCA;1\n", file).first, Encoding::Utf8);
  // A header after the first read is still looked at.
  EXPECT_EQ(Settled("# x" + comments + "\n", cp1251, "", file).second, "Диаметр");
  // A UTF-8 letter cut by the end of the first read counts as valid.
  const std::string cut = std::string(RecordReader::kDetectionBytes - 4, ' ') + "Д";
  EXPECT_EQ(Settled("", "Д", cut + "\n", file), std::make_pair(Encoding::Utf8, "Д"s));
  // From a pipe that brings a line at a time, the header decides: nothing
  // more is waited for.
  EXPECT_EQ(Settled("", cp1251, "", 1).first, Encoding::Cp1251);
  EXPECT_EQ(Settled("", "diameter", "\xCA;1\n", 1).first, Encoding::Utf8);
}

// ---------------------------------------------------------------- limits

TEST(RecordLimitsTest, AnEndlessLineIsRefusedOnceItPassesTheLimit) {
  for (const char byte : {'\0', 'x', '"'}) {
    EndlessSource source(byte);
    RecordReader reader(source, std::nullopt);
    ASSERT_TRUE(reader.NextRecord(';'));
    EXPECT_EQ(reader.Problem(), LineProblem::TooLong);
    EXPECT_EQ(reader.Line(), 1u);
    EXPECT_FALSE(reader.NextRecord(';'));
    // Not much more than the limit was read.
    EXPECT_LT(source.read(), RecordReader::kMaxRecord + (1u << 18)) << byte;
  }
}

TEST(RecordLimitsTest, ALineOfTheLimitIsRead) {
  const std::string longest(RecordReader::kMaxRecord, 'x');
  for (const std::string_view end : {"\n", "\r\n", "\r", ""}) {
    StringSource source(longest + std::string(end) + (end.empty() ? "" : "y"), 1000);
    RecordReader reader(source, std::nullopt);
    ASSERT_TRUE(reader.NextRecord(';')) << end.size();
    EXPECT_EQ(reader.Problem(), LineProblem::None);
    EXPECT_EQ(reader.Fields().front().size(), longest.size());
  }
  StringSource source(longest + "x\nshort\n", 1000);
  RecordReader reader(source, std::nullopt);
  EXPECT_EQ(Records(reader, ';'), (std::vector<Got>{{1, {}, LineProblem::TooLong}}));
}

TEST(RecordLimitsTest, AQuotedFieldOverTheLimitStopsAtItsFirstLine) {
  std::string text = "a;1\n\"";
  for (int i = 0; i < 3000; ++i) text += std::string(500, 'x') + "\n";
  text += "\";2\nb;3\n";
  StringSource source(text);
  RecordReader reader(source, std::nullopt);
  EXPECT_EQ(Records(reader, ';'),
            (std::vector<Got>{{1, {"a", "1"}}, {2, {}, LineProblem::TooLong}}));
}

// ---------------------------------------------------------------- read failures

// Line ends in the first bytes of a text: CR LF counts once, and a CR as
// soon as it is read.
std::size_t LineEnds(std::string_view text) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) ++ends;
  }
  return ends;
}

// Wherever the input fails, the lines that ended before are records and
// the one it cut is not: the failure is reported on the line it cut, once.
TEST(RecordReadFailureTest, ALineCutByAFailureIsNoRecord) {
  struct Ended {
    std::size_t after;  // bytes read when the record has ended
    Got record;
  };
  struct CutCase {
    std::string text;
    std::vector<Ended> records;
  };
  for (const CutCase& c : std::vector<CutCase>{
           {"12;1;2\n14;3;4\n", {{7, {1, {"12", "1", "2"}}}, {14, {2, {"14", "3", "4"}}}}},
           {"12;1;2\r\n\"a\nb\";3\r\n", {{7, {1, {"12", "1", "2"}}}, {16, {2, {"a\nb", "3"}}}}},
           {"12;1;2\r14;3\r", {{7, {1, {"12", "1", "2"}}}, {12, {2, {"14", "3"}}}}}}) {
    for (std::size_t cut = 0; cut <= c.text.size(); ++cut) {
      std::vector<Got> expected;
      for (const Ended& e : c.records) {
        if (e.after <= cut) expected.push_back(e.record);
      }
      const std::size_t line = 1 + LineEnds(std::string_view(c.text).substr(0, cut));
      expected.push_back({line, {}, LineProblem::ReadFailed});
      CutSource source(c.text, cut);
      RecordReader reader(source, std::nullopt);
      EXPECT_EQ(Records(reader, ';'), expected) << "cut at " << cut << " of " << c.text;
      EXPECT_EQ(reader.ReadError(), EIO);
    }
  }
}

}  // namespace
