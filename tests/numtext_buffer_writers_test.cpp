// The writers into a caller's buffer: the same texts as the string writers,
// in a buffer of exactly the text's length and of the longest length
// promised, nothing at all in one a character short (an empty one for a
// one-character text), under both separators; the longest texts are as long
// as promised.
#include <gtest/gtest.h>

#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "numtext/numtext.h"
#include "numtext/text_format.h"
#include "separators.h"

namespace {

using numtext::TextFormat;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// Which of the four pairs of buffer and string writers a case drives.
enum class Writer { Int, General, Fixed, Format };

struct BufferCase {
  const char* name;
  Writer writer;
  // A double holds the Int values too; -9223372036854775808.0 is exactly -2^63, so the cast to
  // long long gives the smallest value.
  double value;  // the integer for Int
  int precision;
  int digits;
  TextFormat format;     // for Format only
  const char* expected;  // full stop stands for the separator
  bool longest;          // the longest text the writer can return
};

void PrintTo(const BufferCase& c, std::ostream* os) { *os << c.name; }

// The length each writer promises never to exceed; the return after the switch is reached only for
// a value outside the enum.
std::size_t Longest(Writer writer) {
  switch (writer) {
    case Writer::Int:
      return numtext::kIntTextMax;
    case Writer::General:
      return numtext::kGeneralTextMax;
    case Writer::Fixed:
      return numtext::kFixedTextMax;
    case Writer::Format:
      return numtext::kFormatTextMax;
  }
  return 0;
}

// Calls the buffer writer of the case; a value outside the enum returns invalid_argument so the
// error check fails.
std::to_chars_result Write(const BufferCase& c, char separator, char* first, char* last) {
  switch (c.writer) {
    case Writer::Int:
      return numtext::WriteIntText(first, last, static_cast<long long>(c.value));
    case Writer::General:
      return numtext::WriteGeneralText(first, last, c.value, c.precision, separator);
    case Writer::Fixed:
      return numtext::WriteFixedText(first, last, c.value, c.precision, c.digits, separator);
    case Writer::Format:
      return numtext::WriteFormatText(first, last, c.value, c.format, separator);
  }
  return {first, std::errc::invalid_argument};
}

std::string StringText(const BufferCase& c, char separator) {
  switch (c.writer) {
    case Writer::Int:
      return numtext::IntText(static_cast<long long>(c.value));
    case Writer::General:
      return numtext::GeneralText(c.value, c.precision, separator);
    case Writer::Fixed:
      return numtext::FixedText(c.value, c.precision, c.digits, separator);
    case Writer::Format:
      return numtext::FormatText(c.value, c.format, separator);
  }
  return {};
}

// A buffer with a margin of marks on both sides, to see every byte written.
class MarkedBuffer {
 public:
  static constexpr char kMark = '#';
  // The whole array, including both margins, starts as marks, so any byte a writer stores shows up
  // as a change.
  MarkedBuffer() { std::memset(bytes_, kMark, sizeof bytes_); }
  char* begin() { return bytes_ + kMargin; }
  // True when the leading margin and everything from offset past begin() still hold marks; offset
  // 0 therefore means nothing was written at all. None of the expected texts contain '#'.
  bool UntouchedFrom(std::size_t offset) const {
    const std::string_view all(bytes_, sizeof bytes_);
    return all.substr(kMargin + offset).find_first_not_of(kMark) == std::string_view::npos &&
           all.substr(0, kMargin).find_first_not_of(kMark) == std::string_view::npos;
  }

 private:
  static constexpr std::size_t kMargin = 8;
  // The 64 bytes of room exceed the longest texts tested here, 38 characters for the fixed and
  // format cases and 25 for the general one.
  char bytes_[kMargin + 64 + kMargin];
};

class BufferWriterTest : public ::testing::TestWithParam<BufferCase> {};

TEST_P(BufferWriterTest, ExactlyLongEnoughAndLongest) {
  const BufferCase& c = GetParam();
  for (char sep : kSeparators) {
    const std::string expected = WithSeparator(c.expected, sep);
    // A case must fit its writer's promise before any buffer is sized from it; cases marked
    // longest then pin the promise exactly.
    ASSERT_LE(expected.size(), Longest(c.writer));
    if (c.longest) {
      EXPECT_EQ(expected.size(), Longest(c.writer)) << "not the longest promised";
    }
    // Both the tightest room and the promised maximum must give success, the end pointer right
    // after the text, the text itself and no bytes written past it.
    for (const std::size_t room : {expected.size(), Longest(c.writer)}) {
      MarkedBuffer buffer;
      const auto [ptr, ec] = Write(c, sep, buffer.begin(), buffer.begin() + room);
      EXPECT_EQ(ec, std::errc()) << "separator '" << sep << "', room " << room;
      ASSERT_EQ(ptr, buffer.begin() + expected.size()) << "separator '" << sep << "'";
      EXPECT_EQ(std::string_view(buffer.begin(), expected.size()), expected);
      EXPECT_TRUE(buffer.UntouchedFrom(expected.size())) << "separator '" << sep << "'";
    }
    // The string writer must give the same text as the buffer writer.
    EXPECT_EQ(StringText(c, sep), expected) << "separator '" << sep << "'";
  }
}

TEST_P(BufferWriterTest, OneShortWritesNothing) {
  const BufferCase& c = GetParam();
  for (char sep : kSeparators) {
    // Never wraps below zero, since every expected text has at least one character; for "0" the
    // room is an empty buffer.
    const std::size_t room = WithSeparator(c.expected, sep).size() - 1;
    MarkedBuffer buffer;
    const auto [ptr, ec] = Write(c, sep, buffer.begin(), buffer.begin() + room);
    // On failure the writer must report value_too_large with ptr at last, as std::to_chars does,
    // and write no partial text.
    EXPECT_EQ(ec, std::errc::value_too_large) << "separator '" << sep << "'";
    EXPECT_EQ(ptr, buffer.begin() + room) << "separator '" << sep << "'";
    EXPECT_TRUE(buffer.UntouchedFrom(0)) << "separator '" << sep << "'";
  }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
// Placeholder format for the cases that do not use the Format writer.
constexpr TextFormat kNone = TextFormat::Entry();

// Notable cases: 2.5 at no decimals shows "3"; -1.2345678901234567e17 at 18 decimals is 1 + 18 + 1
// + 18 = 38 characters; 1.5 / 0.94 is about 1.5957, which at three digits is 1.60 and shows as
// "1.6" without its trailing zero; the Integer format writes 2.5 in full rather than rounding it.
INSTANTIATE_TEST_SUITE_P(
    Writers, BufferWriterTest,
    ::testing::Values(
        BufferCase{"IntZero", Writer::Int, 0, 0, 0, kNone, "0", false},
        BufferCase{"IntNegative", Writer::Int, -7, 0, 0, kNone, "-7", false},
        BufferCase{"IntSmallest", Writer::Int, -9223372036854775808.0, 0, 0, kNone,
                   "-9223372036854775808", true},
        BufferCase{"GeneralZero", Writer::General, 0.0, 15, 0, kNone, "0", false},
        BufferCase{"GeneralTableCell", Writer::General, 0.85, 15, 0, kNone, "0.85", false},
        BufferCase{"GeneralSeventeenDigits", Writer::General, 0.1, 17, 0, kNone,
                   "0.10000000000000001", false},
        BufferCase{"GeneralSmallPositional", Writer::General, -0.00012345, 15, 0, kNone,
                   "-0.00012345", false},
        BufferCase{"GeneralNegativeInfinity", Writer::General, -kInf, 15, 0, kNone, "-INF", false},
        // The least subnormal, 4.9406564584124654417...E-324, at 18 digits.
        BufferCase{"GeneralLongest", Writer::General, -5e-324, 18, 0, kNone,
                   "-4.94065645841246544E-324", true},
        BufferCase{"FixedZero", Writer::Fixed, 0.0, 7, 3, kNone, "0.000", false},
        BufferCase{"FixedNoDecimals", Writer::Fixed, 2.5, 7, 0, kNone, "3", false},
        BufferCase{"FixedBarMass", Writer::Fixed, static_cast<double>(3.84f), 7, 3, kNone, "3.840",
                   false},
        BufferCase{"FixedExponentForm", Writer::Fixed, -1e7, 7, 3, kNone, "-1E7", false},
        // 1.2345678901234567e17 is the double 123456789012345664.
        BufferCase{"FixedLongest", Writer::Fixed, -1.2345678901234567e17, 18, 18, kNone,
                   "-123456789012345664.000000000000000000", true},
        BufferCase{"FormatInteger", Writer::Format, 24, 0, 0, TextFormat::Integer(), "24", false},
        BufferCase{"FormatIntegerNotWhole", Writer::Format, 2.5, 0, 0, TextFormat::Integer(), "2.5",
                   false},
        BufferCase{"FormatGeneral", Writer::Format, 1.5 / 0.94, 0, 0, TextFormat::General(3), "1.6",
                   false},
        BufferCase{"FormatFixed", Writer::Format, static_cast<double>(36.3f), 0, 0,
                   TextFormat::Fixed(7, 2), "36.30", false},
        BufferCase{"FormatLongest", Writer::Format, -1.2345678901234567e17, 0, 0,
                   TextFormat::Fixed(18, 18), "-123456789012345664.000000000000000000", true}),
    ::testing::PrintToStringParamName());

}  // namespace
