// Reading bar schedules: the header and its separator, RFC 4180 fields,
// line ends, byte-order mark, comments and blank lines, and every kind of
// bad line, also when the input arrives a byte at a time.
#include "calc/schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "reading_fixture.h"

namespace {

using calc::Column;
using calc::LineProblem;
using calc::ScheduleReader;
using calc::StringSource;
using calc_testing::CutSource;
using calc_testing::EndlessSource;
using calc_testing::Got;

// Everything after the header, read from pieces of `piece` bytes.
std::vector<Got> ReadAll(const std::string& text, std::size_t piece, char* delimiter = nullptr) {
  // Each read from the source gives at most `piece` bytes, so the same text can arrive whole or
  // split at any byte, and the records must not depend on where the reads end.
  StringSource source(text, piece);
  ScheduleReader reader(source);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
  // void; a header failure is still reported with the text, and the records are then collected and
  // compared anyway.
  EXPECT_EQ(reader.ReadHeader(), LineProblem::None) << text;
  // The delimiter is only copied out when asked for; the limit tests pass no pointer and skip it.
  if (delimiter != nullptr) *delimiter = reader.header().delimiter;
  // Each successful Next() is snapshotted by Current(), in reading order, including refused lines,
  // which carry a LineProblem and no fields.
  std::vector<Got> got;
  while (reader.Next()) got.push_back(calc_testing::Current(reader));
  return got;
}

// One whole file: the expected delimiter the header picks and the expected records, each with the
// line it starts on. The name becomes the test's parameter name, so it must be a unique
// identifier.
struct FileCase {
  const char* name;
  std::string text;
  char delimiter;
  std::vector<Got> records;
};

// PrintToStringParamName and failure messages use this, so a case shows by name rather than as the
// bytes of its text.
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class ScheduleFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(ScheduleFileTest, RecordsWithTheirLines) {
  const FileCase& c = GetParam();
  // Whole, and cut at every byte: a line split between two reads is one line.
  for (const std::size_t piece : {std::size_t{1 << 16}, std::size_t{1}, std::size_t{3}}) {
    // Reset on every piece size, so a delimiter left from the previous reading cannot make the
    // check pass.
    char delimiter = 0;
    // The 1 << 16 = 65536 pieces hold every text at once. Pieces of 1 and 3 split CRLF pairs and
    // two-byte UTF-8 letters between reads. The CrLf cases still expect consecutive line numbers,
    // so a '\r' ending one read and a '\n' starting the next must count as one line end.
    EXPECT_EQ(ReadAll(c.text, piece, &delimiter), c.records) << "pieces of " << piece;
    EXPECT_EQ(delimiter, c.delimiter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScheduleFileTest,
    testing::Values(
        FileCase{
            "Tabs", "diameter\tcount\tlength\n12\t10\t6000\n", '\t', {{2, {"12", "10", "6000"}}}},
        FileCase{"Semicolons",
                 "diameter;count;length\n12;2,5;6000\n",
                 ';',
                 {{2, {"12", "2,5", "6000"}}}},
        FileCase{"Commas", "diameter,count,length\n12,10,6000\n", ',', {{2, {"12", "10", "6000"}}}},
        FileCase{"RussianHeaderWithQuotedComma",
                 "Марка,Диаметр,Кол-во,\"Длина, мм\"\nК1,12,10,6000\n",
                 ',',
                 {{2, {"К1", "12", "10", "6000"}}}},
        FileCase{"RussianHeaderCommaInsideTabs",
                 "Диаметр\tКол-во\tДлина, мм\n12\t1\t1000\n",
                 '\t',
                 {{2, {"12", "1", "1000"}}}},
        FileCase{"HeaderInOtherCaseWithSpaces",
                 " DIAMETER ;Count; ДЛИНА \n3;1;1\n",
                 ';',
                 {{2, {"3", "1", "1"}}}},
        FileCase{"TabBeatsSemicolonInAName",
                 "mark;x\tdiameter\tcount\tlength\na;b\t3\t1\t1\n",
                 '\t',
                 {{2, {"a;b", "3", "1", "1"}}}},
        FileCase{"CrLfAndNoFinalLineEnd",
                 "diameter;count;length\r\n12;1;2\r\n14;3;4",
                 ';',
                 {{2, {"12", "1", "2"}}, {3, {"14", "3", "4"}}}},
        FileCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "diameter;count;length\n12;1;2\n",
                 ';',
                 {{2, {"12", "1", "2"}}}},
        FileCase{"CommentsOnlyBeforeTheHeader",
                 "# schedule\n\ndiameter;count;length\n\n   \n# 12;1;2\n12;1;2\n\t\n;;\n14;1;2\n",
                 ';',
                 {{6, {"# 12", "1", "2"}}, {7, {"12", "1", "2"}}, {10, {"14", "1", "2"}}}},
        FileCase{"QuotedFields",
                 "mark;diameter;count;length\n\"a;b\";\"12\";\"\";\"say \"\"hi\"\"\"\n",
                 ';',
                 {{2, {"a;b", "12", "", "say \"hi\""}}}},
        FileCase{"QuotedLineBreakKeepsTheFirstLineNumber",
                 "note;diameter;count;length\n\"two\r\nlines\";12;1;2\nx;14;1;2\n",
                 ';',
                 {{2, {"two\nlines", "12", "1", "2"}}, {4, {"x", "14", "1", "2"}}}},
        FileCase{"QuotedLineBreakInAUsedColumnIsRefused",
                 "mark;diameter;count;length\n\"two\r\nlines\";12;1;2\nx;\"1\n2\";1;2\nx;14;1;2\n",
                 ';',
                 {{2, {}, LineProblem::LineBreakInField},
                  {4, {}, LineProblem::LineBreakInField},
                  {6, {"x", "14", "1", "2"}}}},
        // LibreOffice writes a mark starting with '#' without quotes.
        FileCase{"HashMarkAfterTheHeaderIsAGroup",
                 "# P1\nmark;diameter;count;length\n#2;12;1;1000\n",
                 ';',
                 {{3, {"#2", "12", "1", "1000"}}}},
        FileCase{"CrOnlyLineEnds",
                 "diameter;count;length\r12;1;2\r\r14;3;4\r",
                 ';',
                 {{2, {"12", "1", "2"}}, {4, {"14", "3", "4"}}}},
        FileCase{"Cp1251RussianHeaderAndMark",
                 "\xCC\xE0\xF0\xEA\xE0;\xC4\xE8\xE0\xEC\xE5\xF2\xF0;\xCA\xEE\xEB-\xE2\xEE;"
                 "\xC4\xEB\xE8\xED\xE0, \xEC\xEC\r\n\xCA\x31;12;1;2\r\n",
                 ';',
                 {{2, {"К1", "12", "1", "2"}}}},
        // The table the window copies: captions with units, a total row.
        FileCase{"WindowsCopiedTable",
                 "Диаметр, мм\tКол-во\tДлина, мм\tПлощадь, см2\tМасса, кг\n"
                 "12\t07\t1000\t7,917\t6,216\nВсего\t\t\t7,917\t6,216\n",
                 '\t',
                 {{2, {"12", "07", "1000", "7,917", "6,216"}}}},
        FileCase{"TotalLinesInEitherColumnAndAnyCase",
                 "mark;diameter;count;length\ntotal;;;\nВсего;;;\n;ВСЕГО;;\n Total ; ; ; \n"
                 ";Всего;1;\ntotal;12;;\n",
                 ';',
                 {{6, {"", "Всего", "1", ""}}, {7, {"total", "12", "", ""}}}},
        FileCase{"EmptyLastField",
                 "diameter;count;length;mark\n12;1;2;\n",
                 ';',
                 {{2, {"12", "1", "2", ""}}}},
        FileCase{"HeaderOnly", "diameter;count;length\n", ';', {}},
        FileCase{"OwnTotalLineSkipped",
                 "mark\tdiameter\tcount\tlength\tarea\tmass\n\t3\t1\t1\t0,071\t0\n"
                 "total\t\t\t\t0,071\t0\n",
                 '\t',
                 {{2, {"", "3", "1", "1", "0,071", "0"}}}},
        FileCase{"TotalMarkWithANumberIsAGroup",
                 "mark;diameter;count;length\ntotal;;1;\ntotal;;;\n",
                 ';',
                 {{2, {"total", "", "1", ""}}}},
        FileCase{"QuotedHashIsAMarkNotAComment",
                 "mark;diameter;count;length\n\"#q\";25;10;6000\n",
                 ';',
                 {{2, {"#q", "25", "10", "6000"}}}},
        FileCase{"UnknownColumnsKept",
                 "diameter;note;count;length\n12;x;1;2\n",
                 ';',
                 {{2, {"12", "x", "1", "2"}}}},
        FileCase{"BadLinesAreNamedAndReadingGoesOn",
                 "diameter;count;length\n12;1\n12;1;2;3\n\"12\"x;1;2\n1\"2;1;2\n12;1;2\n",
                 ';',
                 {{2, {}, LineProblem::WrongFieldCount},
                  {3, {}, LineProblem::WrongFieldCount},
                  {4, {}, LineProblem::TextAfterQuote},
                  {5, {}, LineProblem::QuoteInsideField},
                  {6, {"12", "1", "2"}}}},
        FileCase{"UnclosedQuoteRunsToTheEnd",
                 "diameter;count;length\n12;\"1;2\n14;1;2\n",
                 ';',
                 {{2, {}, LineProblem::UnclosedQuote}}}),
    testing::PrintToStringParamName());

// Positions follow the order the header gives, not a fixed one. The captions are kept as written,
// unit suffix included, and fieldCount counts every column.
TEST(ScheduleHeaderTest, ColumnsFoundByName) {
  StringSource source("Марка\tКол-во\tДлина, мм\tДиаметр\n");
  ScheduleReader reader(source);
  ASSERT_EQ(reader.ReadHeader(), LineProblem::None);
  const calc::Header& h = reader.header();
  EXPECT_EQ(h.PositionOf(Column::Mark), 0u);
  EXPECT_EQ(h.PositionOf(Column::Count), 1u);
  EXPECT_EQ(h.PositionOf(Column::Length), 2u);
  EXPECT_EQ(h.PositionOf(Column::Diameter), 3u);
  EXPECT_EQ(h.names[2], "Длина, мм");
  EXPECT_EQ(h.fieldCount, 4u);
}

// `line` is what Line() reports once ReadHeader has failed.
struct HeaderCase {
  const char* name;
  std::string text;
  LineProblem problem;
  std::size_t line;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class BadHeaderTest : public testing::TestWithParam<HeaderCase> {};

// Empty input leaves Line() at 0. OnlyComments ends at 3, the last line read. Unrecognised headers
// report the header's own line, counting the comment before it.
TEST_P(BadHeaderTest, SaysWhy) {
  StringSource source(GetParam().text);
  ScheduleReader reader(source);
  EXPECT_EQ(reader.ReadHeader(), GetParam().problem);
  EXPECT_EQ(reader.Line(), GetParam().line);
}

// Misspelt shows that names must match a known name, not just resemble one. NamedTwice shows that
// an English and a Russian name for one column are a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Headers, BadHeaderTest,
    testing::Values(
        HeaderCase{"Empty", "", LineProblem::NoHeader, 0},
        HeaderCase{"OnlyComments", "# a\n\n# b\n", LineProblem::NoHeader, 3},
        HeaderCase{"DataInsteadOfHeader", "12;10;6000\n", LineProblem::HeaderNotRecognised, 1},
        HeaderCase{"MissingLength", "# x\ndiameter;count\n", LineProblem::HeaderNotRecognised, 2},
        HeaderCase{"Misspelt", "diameter;count;lenght\n", LineProblem::HeaderNotRecognised, 1},
        HeaderCase{"NamedTwice", "diameter;count;length;Диаметр\n", LineProblem::DuplicateColumn,
                   1}),
    testing::PrintToStringParamName());

// DuplicateName() gives the later caption as written, not the first one that claimed the column.
TEST(BadHeaderTest, DuplicateNamesTheSecondName) {
  StringSource source("diameter;count;length;Диаметр\n");
  ScheduleReader reader(source);
  ASSERT_EQ(reader.ReadHeader(), LineProblem::DuplicateColumn);
  EXPECT_EQ(reader.DuplicateName(), "Диаметр");
}

// A line that never ends cannot be skipped to its end: the reading stops.
TEST(ScheduleLimitsTest, OverlongLineIsRefusedAndReadingStops) {
  // One line is kMaxRecord + 10 digits long, with a good line before it and one after it.
  const std::string text = "diameter;count;length\n12;1;2\n" +
                           std::string(ScheduleReader::kMaxRecord + 10, '1') + ";1;2\n12;1;2\n";
  // Whether the limit is crossed inside one read or across many, the good line after the long one
  // is never returned: TooLong ends the reading.
  for (const std::size_t piece : {std::size_t{1 << 16}, std::size_t{1000003}}) {
    EXPECT_EQ(ReadAll(text, piece),
              (std::vector<Got>{{2, {"12", "1", "2"}}, {3, {}, LineProblem::TooLong}}));
  }
}

TEST(ScheduleLimitsTest, LongLineBelowTheLimitIsRead) {
  // The count has 4 + 200000 + 1 = 200005 characters. It is kept as text, leading zeros included,
  // so the reader does no number parsing.
  const std::string count = "0000" + std::string(200000, '0') + "7";
  // The whole text is 22 + 3 + 200005 + 3 = 200033 bytes, so with 4096-byte reads the one field
  // spans 49 reads.
  EXPECT_EQ(ReadAll("diameter;count;length\n12;" + count + ";1\n", 4096),
            (std::vector<Got>{{2, {"12", count, "1"}}}));
}

// A source that fails after its first bytes.
class FailingSource : public calc::ByteSource {
 public:
  // The first call hands over the header and one row; every later call returns -EIO, the negative
  // error number that the reader passes on through Detail().
  long Read(char* buffer, std::size_t size) override {
    if (done_) return -EIO;
    done_ = true;
    const std::string text = "diameter;count;length\n12;1;2\n";
    text.copy(buffer, std::min(size, text.size()));
    return static_cast<long>(std::min(size, text.size()));
  }

 private:
  bool done_ = false;
};

// The read failure comes back as one more record, so the caller sees it where it happened; after
// that Next() is false, so it is reported once.
TEST(ScheduleLimitsTest, ReadErrorIsReportedOnce) {
  FailingSource source;
  ScheduleReader reader(source);
  ASSERT_EQ(reader.ReadHeader(), LineProblem::None);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Problem(), LineProblem::None);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Problem(), LineProblem::ReadFailed);
  EXPECT_EQ(reader.Detail(), static_cast<std::size_t>(EIO));
  EXPECT_FALSE(reader.Next());
}

// Endless input after a header, as /dev/zero gives it.
TEST(ScheduleLimitsTest, EndlessLineIsReportedAtTheLimitWithoutReadingOn) {
  EndlessSource source('1', "diameter;count;length\n");
  ScheduleReader reader(source);
  ASSERT_EQ(reader.ReadHeader(), LineProblem::None);
  ASSERT_TRUE(reader.Next());
  EXPECT_EQ(reader.Problem(), LineProblem::TooLong);
  EXPECT_EQ(reader.Line(), 2u);
  // source.read() counts the bytes taken. Staying under kMaxRecord plus 1 << 18 = 262144 bytes
  // shows the reader stops soon after the limit instead of draining the source.
  EXPECT_LT(source.read(), ScheduleReader::kMaxRecord + (std::size_t{1} << 18));
  EXPECT_FALSE(reader.Next());
}

// Wherever reading fails, a header or row whose line has not ended is not
// taken: the failure is reported instead.
TEST(ScheduleLimitsTest, ReadFailureInsideALineTakesNothingOfIt) {
  const std::string text = "diameter;count;length\n12;1;2\n14;3;4\n";
  // For this text headerEnd is 22, firstEnd is 29, and the size is 36.
  const std::size_t headerEnd = text.find('\n') + 1;
  const std::size_t firstEnd = text.find('\n', headerEnd) + 1;
  // Every cut from 0 through 36 is tried, so the failure lands before, inside, and right after
  // each line.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    CutSource source(text, cut, text.size());
    ScheduleReader reader(source);
    // Any cut before byte 22 leaves the header unfinished, and ReadHeader itself returns the
    // failure.
    if (cut < headerEnd) {
      EXPECT_EQ(reader.ReadHeader(), LineProblem::ReadFailed) << cut;
      EXPECT_EQ(reader.Detail(), static_cast<std::size_t>(EIO));
      continue;
    }
    ASSERT_EQ(reader.ReadHeader(), LineProblem::None) << cut;
    std::vector<Got> got;
    while (reader.Next()) got.push_back(calc_testing::Current(reader));
    std::vector<Got> expected;
    if (cut >= firstEnd) expected.push_back({2, {"12", "1", "2"}});
    if (cut == text.size()) expected.push_back({3, {"14", "3", "4"}});
    expected.push_back(
        {cut < firstEnd ? 2u : (cut < text.size() ? 3u : 4u), {}, LineProblem::ReadFailed});
    EXPECT_EQ(got, expected) << "cut at " << cut;
  }
}

// An empty `column` means the text names no column the reader knows.
struct NameCase {
  const char* name;
  const char* text;
  std::optional<Column> column;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ColumnNamedTest : public testing::TestWithParam<NameCase> {};

TEST_P(ColumnNamedTest, EnglishAndRussianNames) {
  // Surrounding spaces and tabs are ignored, letter case is ignored in both alphabets, and a ",
  // mm" unit after a known name is accepted. Area, a misspelling, the Latin-letter lookalike and
  // the empty string match nothing.
  EXPECT_EQ(calc::ColumnNamed(GetParam().text), GetParam().column);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ColumnNamedTest,
    testing::Values(NameCase{"Diameter", "diameter", Column::Diameter},
                    NameCase{"RussianDiameter", "Диаметр", Column::Diameter},
                    NameCase{"RussianDiameterCapitals", "ДИАМЕТР", Column::Diameter},
                    NameCase{"Count", "Count", Column::Count},
                    NameCase{"RussianCount", "Кол-во", Column::Count},
                    NameCase{"Length", "length", Column::Length},
                    NameCase{"LengthMm", "Length, mm", Column::Length},
                    NameCase{"RussianLength", "длина", Column::Length},
                    NameCase{"RussianLengthMm", "Длина, мм", Column::Length},
                    NameCase{"CopiedDiameter", "Диаметр, мм", Column::Diameter},
                    NameCase{"CopiedArea", "Площадь, см2", std::nullopt},
                    NameCase{"Mark", " mark\t", Column::Mark},
                    NameCase{"RussianMarkCapitals", "МАРКА", Column::Mark},
                    NameCase{"Area", "area", std::nullopt},
                    NameCase{"Misspelt", "lenght", std::nullopt},
                    NameCase{"LatinLookalike", "Mapka", std::nullopt},
                    NameCase{"Empty", "", std::nullopt}),
    testing::PrintToStringParamName());

}  // namespace
