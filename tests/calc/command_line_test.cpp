// The command line of lorit-calc: what each argument list asks for, and
// which lists are wrong and why.
#include "calc/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using calc::Command;
using calc::Format;
using calc::ParseCommandLine;
using calc::Request;
using calc::UsageError;
using calc::UsageProblem;

// Makes views into the caller's strings, so the vector passed in must outlive the result.
// ParseCommandLine takes views, and each test keeps a named copy of its arguments alive for
// exactly this reason.
std::vector<std::string_view> Views(const std::vector<std::string>& arguments) {
  return {arguments.begin(), arguments.end()};
}

// One argument list and every Request field it must yield. Fields the list does not touch are
// written out with their defaults: kText, nullopt, an empty class, false and no groups.
struct GoodCase {
  const char* name;
  std::vector<std::string> arguments;
  Command command;
  Format format;
  std::optional<char> separator;
  std::string classLabel;
  std::optional<std::string> grade;
  bool plain;
  std::vector<std::string> groups;
  std::optional<std::string> file;
  bool summary;
};

// gtest's PrintToStringParamName prints the parameter through PrintTo, so each instantiated test
// is named by `name`, for example Requests/GoodCommandLineTest.ReadsTheRequest/ClassOnly. Names
// must therefore stay letters, digits and underscores.
void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class GoodCommandLineTest : public testing::TestWithParam<GoodCase> {};

// Every field of the Request is compared, so a case also proves that nothing else was set, for
// example that no separator appeared.
TEST_P(GoodCommandLineTest, ReadsTheRequest) {
  const GoodCase& c = GetParam();
  // A named local copy, because the views made by Views point into it for as long as `parsed` is
  // read.
  const std::vector<std::string> arguments = c.arguments;
  const auto parsed = ParseCommandLine(Views(arguments));
  // The message after << is streamed only when the assertion fails. At that point `parsed` holds a
  // UsageError, so std::get cannot throw. The problem is printed as its number and the subject as
  // text.
  ASSERT_TRUE(std::holds_alternative<Request>(parsed))
      << "problem " << static_cast<int>(std::get<UsageError>(parsed).problem) << " on "
      << std::get<UsageError>(parsed).subject;
  const Request& r = std::get<Request>(parsed);
  // No good case asks for help or version. Those two are tested separately because they override
  // everything else.
  EXPECT_FALSE(r.help);
  EXPECT_FALSE(r.version);
  EXPECT_EQ(r.command, c.command);
  EXPECT_EQ(r.format, c.format);
  // An optional separator: nullopt means --separator was not given, not a default character.
  EXPECT_EQ(r.separator, c.separator);
  // Bars cases expect an empty classLabel, so the field is filled only by the concrete command's
  // first positional argument.
  EXPECT_EQ(r.classLabel, c.classLabel);
  EXPECT_EQ(r.grade, c.grade);
  EXPECT_EQ(r.plain, c.plain);
  EXPECT_EQ(r.groups, c.groups);
  EXPECT_EQ(r.file, c.file);
  EXPECT_EQ(r.summary, c.summary);
}

// Shorthands that keep the long rows of the table below readable.
const auto kText = Format::Text;
const auto kNone = std::nullopt;

// Points the cases establish: options may come before or after the command; `--opt value` and
// `--opt=value` are equivalent; a repeated --format keeps the last value; group parts are not
// checked here, so "13:x:y" passes; "-" is kept as the file name; anything after "--" is
// positional.
INSTANTIATE_TEST_SUITE_P(
    Requests, GoodCommandLineTest,
    testing::Values(GoodCase{"ClassOnly",
                             {"concrete", "C25/30"},
                             Command::Concrete,
                             kText,
                             kNone,
                             "C25/30",
                             kNone,
                             false,
                             {},
                             kNone,
                             false},
                    GoodCase{"ClassGradePlain",
                             {"concrete", "C25/30", "П2", "--plain"},
                             Command::Concrete,
                             kText,
                             kNone,
                             "C25/30",
                             "П2",
                             true,
                             {},
                             kNone,
                             false},
                    GoodCase{"OptionsBeforeTheCommand",
                             {"--format", "json", "--separator", ",", "concrete", "C8/10"},
                             Command::Concrete,
                             Format::Json,
                             ',',
                             "C8/10",
                             kNone,
                             false,
                             {},
                             kNone,
                             false},
                    GoodCase{"ValuesAfterEquals",
                             {"concrete", "--format=tsv", "--separator=.", "C8/10", "П1, П2"},
                             Command::Concrete,
                             Format::Tsv,
                             '.',
                             "C8/10",
                             "П1, П2",
                             false,
                             {},
                             kNone,
                             false},
                    GoodCase{"LastFormatCounts",
                             {"concrete", "C8/10", "--format", "csv", "--format", "tsv"},
                             Command::Concrete,
                             Format::Tsv,
                             kNone,
                             "C8/10",
                             kNone,
                             false,
                             {},
                             kNone,
                             false},
                    GoodCase{"Groups",
                             {"bars", "12:10:6000", "25:2,5:1000"},
                             Command::Bars,
                             kText,
                             kNone,
                             "",
                             kNone,
                             false,
                             {"12:10:6000", "25:2,5:1000"},
                             kNone,
                             false},
                    GoodCase{"GroupPartsAreDataNotSyntax",
                             {"bars", "13:x:y"},
                             Command::Bars,
                             kText,
                             kNone,
                             "",
                             kNone,
                             false,
                             {"13:x:y"},
                             kNone,
                             false},
                    GoodCase{"FileAndSummary",
                             {"bars", "--file", "s.csv", "--summary", "--format", "csv"},
                             Command::Bars,
                             Format::Csv,
                             kNone,
                             "",
                             kNone,
                             false,
                             {},
                             "s.csv",
                             true},
                    GoodCase{"StandardInput",
                             {"bars", "--file=-"},
                             Command::Bars,
                             kText,
                             kNone,
                             "",
                             kNone,
                             false,
                             {},
                             "-",
                             false},
                    GoodCase{"ConcreteReport",
                             {"concrete", "C25/30", "--format=report"},
                             Command::Concrete,
                             Format::Report,
                             kNone,
                             "C25/30",
                             kNone,
                             false,
                             {},
                             kNone,
                             false},
                    GoodCase{"ScheduleReport",
                             {"bars", "--format", "report", "--file", "-", "--separator", ","},
                             Command::Bars,
                             Format::Report,
                             ',',
                             "",
                             kNone,
                             false,
                             {},
                             "-",
                             false},
                    // The last format counts, so a summary is asked for in tsv.
                    GoodCase{"SummaryAfterAReportFormatReplaced",
                             {"bars", "12:1:1", "--format", "report", "--summary", "--format=tsv"},
                             Command::Bars,
                             Format::Tsv,
                             kNone,
                             "",
                             kNone,
                             false,
                             {"12:1:1"},
                             kNone,
                             true},
                    GoodCase{"DoubleDashEndsOptions",
                             {"concrete", "--", "C25/30"},
                             Command::Concrete,
                             kText,
                             kNone,
                             "C25/30",
                             kNone,
                             false,
                             {},
                             kNone,
                             false}),
    testing::PrintToStringParamName());

// An argument list and the exact UsageError it must produce. Both the problem and its subject are
// compared.
struct BadCase {
  const char* name;
  std::vector<std::string> arguments;
  UsageError error;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class BadCommandLineTest : public testing::TestWithParam<BadCase> {};

// Only the first problem found is expected, even when the list holds several.
TEST_P(BadCommandLineTest, NamesTheProblem) {
  const std::vector<std::string> arguments = GetParam().arguments;
  const auto parsed = ParseCommandLine(Views(arguments));
  ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
  // UsageError is compared with ==, so the subject must match too. For a flag given a value the
  // subject is the option without "=value", and for NoCommand, MissingClass and NoGroups it is
  // empty.
  EXPECT_EQ(std::get<UsageError>(parsed), GetParam().error);
}

// Format names and separators are matched exactly: "JSON", "Report", ";" and "" are all rejected.
// Only ',' and '.' are separators. A group needs exactly three non-empty parts. --plain belongs to
// concrete only, and --file, --summary and --encoding to bars only. GroupsAndFile names the first
// group. In FirstErrorIsReported, parsing stops at "--frob" before "xml" is ever judged.
INSTANTIATE_TEST_SUITE_P(
    Problems, BadCommandLineTest,
    testing::Values(
        BadCase{"Nothing", {}, {UsageProblem::NoCommand, ""}},
        BadCase{"OnlyOptions", {"--format", "json"}, {UsageProblem::NoCommand, ""}},
        BadCase{"UnknownCommand", {"steel", "12"}, {UsageProblem::UnknownCommand, "steel"}},
        BadCase{"UnknownOption",
                {"concrete", "C8/10", "--frob"},
                {UsageProblem::UnknownOption, "--frob"}},
        BadCase{"ShortOptionsAreUnknown",
                {"concrete", "C8/10", "-p"},
                {UsageProblem::UnknownOption, "-p"}},
        BadCase{"FlagWithValue",
                {"concrete", "C8/10", "--plain=yes"},
                {UsageProblem::ValueForFlag, "--plain"}},
        BadCase{"VersionWithValue", {"--version=2"}, {UsageProblem::ValueForFlag, "--version"}},
        BadCase{"FirstErrorIsReported",
                {"--frob", "--format", "xml", "concrete"},
                {UsageProblem::UnknownOption, "--frob"}},
        BadCase{"MissingValue",
                {"concrete", "C8/10", "--format"},
                {UsageProblem::MissingValue, "--format"}},
        BadCase{"UnknownFormat",
                {"concrete", "C8/10", "--format", "xml"},
                {UsageProblem::UnknownFormat, "xml"}},
        BadCase{"FormatInCapitals",
                {"concrete", "C8/10", "--format=JSON"},
                {UsageProblem::UnknownFormat, "JSON"}},
        BadCase{"SemicolonSeparator",
                {"bars", "12:1:1", "--separator", ";"},
                {UsageProblem::UnknownSeparator, ";"}},
        BadCase{"EmptySeparator",
                {"bars", "12:1:1", "--separator="},
                {UsageProblem::UnknownSeparator, ""}},
        BadCase{"MissingClass", {"concrete", "--plain"}, {UsageProblem::MissingClass, ""}},
        BadCase{
            "ExtraArgument", {"concrete", "C8/10", "П2", "x"}, {UsageProblem::ExtraArgument, "x"}},
        BadCase{"PlainWithBars",
                {"bars", "12:1:1", "--plain"},
                {UsageProblem::OptionNotForCommand, "--plain"}},
        BadCase{"FileWithConcrete",
                {"concrete", "C8/10", "--file", "s"},
                {UsageProblem::OptionNotForCommand, "--file"}},
        BadCase{"SummaryWithConcrete",
                {"concrete", "C8/10", "--summary"},
                {UsageProblem::OptionNotForCommand, "--summary"}},
        BadCase{"GroupWithTwoParts", {"bars", "12:10"}, {UsageProblem::MalformedGroup, "12:10"}},
        BadCase{"GroupWithFourParts",
                {"bars", "12:10:6000:1"},
                {UsageProblem::MalformedGroup, "12:10:6000:1"}},
        BadCase{
            "GroupWithEmptyPart", {"bars", "12::6000"}, {UsageProblem::MalformedGroup, "12::6000"}},
        BadCase{"NoGroups", {"bars", "--summary"}, {UsageProblem::NoGroups, ""}},
        BadCase{"GroupsAndFile",
                {"bars", "12:1:1", "--file", "s"},
                {UsageProblem::GroupsAndFile, "12:1:1"}},
        BadCase{"FileTwice",
                {"bars", "--file", "a", "--file", "b"},
                {UsageProblem::FileTwice, "--file"}},
        BadCase{"SummaryInReport",
                {"bars", "--summary", "--file", "s", "--format", "report"},
                {UsageProblem::SummaryInReport, "--summary"}},
        BadCase{"UnknownEncoding",
                {"bars", "--file", "s", "--encoding", "latin1"},
                {UsageProblem::UnknownEncoding, "latin1"}},
        BadCase{"EncodingWithConcrete",
                {"concrete", "C8/10", "--encoding=cp1251"},
                {UsageProblem::OptionNotForCommand, "--encoding"}},
        BadCase{"ReportInCapitals",
                {"concrete", "C8/10", "--format", "Report"},
                {UsageProblem::UnknownFormat, "Report"}}),
    testing::PrintToStringParamName());

// --help or --version turns an otherwise failing list into a Request. Even an unknown option
// before it, or a malformed group, is ignored.
TEST(HelpAndVersionTest, WinOverEverythingAndAnyEarlierError) {
  for (const std::vector<std::string>& arguments :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"concrete", "--help"},
                                             {"--frob", "--help"},
                                             {"bars", "12:10", "--help", "--version"}}) {
    const auto parsed = ParseCommandLine(Views(arguments));
    // The first argument identifies which list failed, since the loop gives no case names.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << arguments.front();
    EXPECT_TRUE(std::get<Request>(parsed).help);
  }
  // With --version given before --help, version is set and help is not. The fourth list above,
  // with --help first, sets help.
  const std::vector<std::string> version{"--version", "--help"};
  const auto parsed = ParseCommandLine(Views(version));
  ASSERT_TRUE(std::holds_alternative<Request>(parsed));
  EXPECT_TRUE(std::get<Request>(parsed).version);
  EXPECT_FALSE(std::get<Request>(parsed).help);
}

// No --encoding leaves nullopt, meaning the file's own encoding is not overridden. Names match in
// any letter case; the option may come before the command; a repeated --encoding keeps the last
// one, so utf8 replaces koi8-r.
TEST(EncodingOptionTest, NamedInAnyLetterCaseOrLeftToTheFile) {
  for (const auto& [arguments, encoding] :
       std::vector<std::pair<std::vector<std::string>, std::optional<calc::Encoding>>>{
           {{"bars", "--file", "s"}, std::nullopt},
           {{"bars", "--file", "s", "--encoding", "Windows-1251"}, calc::Encoding::Cp1251},
           {{"--encoding=UTF-16LE", "bars", "--file=s"}, calc::Encoding::Utf16Le},
           {{"bars", "--encoding", "koi8-r", "--file", "s", "--encoding", "utf8"},
            calc::Encoding::Utf8}}) {
    const auto parsed = ParseCommandLine(Views(arguments));
    // The last argument labels the failing list, because the lists differ most at their ends.
    ASSERT_TRUE(std::holds_alternative<Request>(parsed)) << arguments.back();
    EXPECT_EQ(std::get<Request>(parsed).encoding, encoding) << arguments.back();
  }
}

// SplitGroup cuts only at the colons and keeps each part as text, so "2,5" stays unparsed. The
// number is read later under the decimal separator in force.
TEST(SplitGroupTest, ThreeParts) {
  const calc::GroupParts parts = calc::SplitGroup("12:2,5:6000");
  EXPECT_EQ(parts.diameter, "12");
  EXPECT_EQ(parts.count, "2,5");
  EXPECT_EQ(parts.length, "6000");
}

}  // namespace
