// ReadNumber's grammar, its values and its failures, and the round trip from
// GeneralText back to the value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "numtext/numtext.h"
#include "separators.h"

namespace {

using numtext::ReadNumber;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// One row for ReadNumber: a text and the double it must read to, or no value where the text must
// be rejected under both separators.
struct ReadCase {
  const char* name;
  const char* text;  // full stop stands for the separator
  std::optional<double> expected;
};

// Gives each parameter its case name, which PrintToStringParamName turns into the test name's
// suffix.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

// has_value is asserted first so a missing result stops the case before it is dereferenced. The
// signbit check is needed because -0.0 == 0.0 holds, so only signbit tells "-0" or "-." from "0".
TEST_P(ReadNumberTest, ReadsUnderBothSeparators) {
  const ReadCase& c = GetParam();
  for (char sep : kSeparators) {
    const auto got = ReadNumber(WithSeparator(c.text, sep), sep);
    ASSERT_EQ(got.has_value(), c.expected.has_value())
        << "separator '" << sep << "', text \"" << c.text << "\"";
    if (c.expected) {
      EXPECT_EQ(*got, *c.expected) << "separator '" << sep << "'";
      EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << "separator '" << sep << "'";
    }
  }
}

// Names the empty expectation so the rejected rows read plainly as failures.
constexpr std::optional<double> kFails = std::nullopt;

// The accepted grammar: spaces at either end, one sign, digits on either side of the separator or
// none at all (a lone "." is 0), and an exponent mark in either case whose digits may be missing,
// so "1e" and "1e-" both read as 1. Values too small for a double become a zero that keeps the
// sign, and a zero mantissa ignores any exponent.
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReadNumberTest,
    ::testing::Values(
        ReadCase{"Digit", "7", 7.0}, ReadCase{"LeadingZerosAndSpaces", " 007 ", 7.0},
        ReadCase{"ManySpaces", "     12     ", 12.0}, ReadCase{"Plus", "+5", 5.0},
        ReadCase{"Minus", "-5", -5.0}, ReadCase{"Decimal", "2.5", 2.5},
        ReadCase{"NoWholePart", ".5", 0.5}, ReadCase{"NoFraction", "5.", 5.0},
        ReadCase{"LoneSeparator", ".", 0.0}, ReadCase{"SignedLoneSeparator", "-.", -0.0},
        ReadCase{"NegativeZero", "-0", -0.0}, ReadCase{"ExponentWithoutDigits", "1e", 1.0},
        ReadCase{"SignedExponentWithoutDigits", "1e-", 1.0},
        ReadCase{"CapitalExponent", "1E3", 1000.0}, ReadCase{"PlusExponent", "1e+3", 1000.0},
        ReadCase{"MinusExponent", "1e-3", 0.001}, ReadCase{"DecimalWithExponent", "1.5E20", 1.5e20},
        ReadCase{"SeparatorThenExponent", ".e5", 0.0},
        ReadCase{"ZeroWithHugeExponent", "0e999999", 0.0}, ReadCase{"OneTenth", "0.1", 0.1},
        ReadCase{"TableQuantile", "0.85", 0.85},
        ReadCase{"ThirtyDigits", "123456789012345678901234567890", 1.2345678901234568e29},
        ReadCase{"ManyLeadingZeros", "00000000000000000000000000001.5", 1.5},
        ReadCase{"LongFractionRoundsCorrectly",
                 "0.30000000000000001665334536937734810635447502136230468750001",
                 0.30000000000000004},
        ReadCase{"Underflow", "1e-400", 0.0}, ReadCase{"NegativeUnderflow", "-1e-400", -0.0},
        ReadCase{"Subnormal", "5e-324", 5e-324},
        ReadCase{"NearLargest", "1.7976931348623157e308", 1.7976931348623157e308},
        ReadCase{"ShiftedByExponent", "0.0001e4", 1.0},
        ReadCase{"HugeExponentDigits", "1e-99999999999999999999999", 0.0}),
    ::testing::PrintToStringParamName());

// Only spaces are trimmed, not tabs or newlines, and nothing but one number may stand between
// them. A text beyond the largest double, such as 1.8e308 or a huge exponent, is rejected rather
// than read as infinity; INF and hexadecimal forms are not numbers here.
INSTANTIATE_TEST_SUITE_P(
    Rejected, ReadNumberTest,
    ::testing::Values(
        ReadCase{"Empty", "", kFails}, ReadCase{"SpacesOnly", "   ", kFails},
        ReadCase{"LoneMinus", "-", kFails}, ReadCase{"LonePlus", "+", kFails},
        ReadCase{"TrailingLetter", "12a", kFails}, ReadCase{"LeadingLetter", "a12", kFails},
        ReadCase{"InnerSpace", "1 2", kFails}, ReadCase{"SpaceAfterSign", "- 1", kFails},
        ReadCase{"LeadingTab", "\t1", kFails}, ReadCase{"TrailingTab", "1\t", kFails},
        ReadCase{"TrailingNewline", "1\n", kFails}, ReadCase{"DoubleSign", "--1", kFails},
        ReadCase{"MixedSigns", "+-1", kFails}, ReadCase{"TwoSeparators", "1..2", kFails},
        ReadCase{"TwoExponents", "1e5e", kFails}, ReadCase{"ExponentOnly", "e5", kFails},
        ReadCase{"SpaceInExponent", "1e 5", kFails},
        ReadCase{"SpaceBeforeExponent", "1 e5", kFails}, ReadCase{"Cyrillic", "1\xD0\xB0", kFails},
        ReadCase{"Overflow", "1e309", kFails},
        ReadCase{"OverflowJustAboveLargest", "1.8e308", kFails},
        ReadCase{"HugeExponent", "1e99999999999999999999999", kFails},
        ReadCase{"NegativeOverflow", "-1e400", kFails}, ReadCase{"InfinityWord", "INF", kFails},
        ReadCase{"HexNumber", "0x10", kFails}),
    ::testing::PrintToStringParamName());

// Only the separator passed in counts as the decimal mark; the other one is an ordinary foreign
// character. A lone comma under ',' reads as 0, just as a lone full stop does under '.'.
TEST(ReadNumberSeparators, ForeignSeparatorIsRejected) {
  EXPECT_EQ(ReadNumber("1,5", '.'), std::nullopt);
  EXPECT_EQ(ReadNumber("1.5", ','), std::nullopt);
  EXPECT_EQ(ReadNumber("2,5", ','), 2.5);
  EXPECT_EQ(ReadNumber(",", ','), 0.0);
  EXPECT_EQ(ReadNumber(",", '.'), std::nullopt);
}

// Each view is cut from a longer buffer: "12345" cut to two characters reads 12 and "1e5" cut to
// two reads "1e", which is 1, so nothing past the view's end may be read. A NUL inside the view is
// a rejected character, not an end, and an empty view fails.
TEST(ReadNumberBounds, NeverReadsPastTheView) {
  const char text[] = "12345";
  EXPECT_EQ(ReadNumber(std::string_view(text, 2), '.'), 12.0);
  const char exponent[] = "1e5";
  EXPECT_EQ(ReadNumber(std::string_view(exponent, 2), '.'), 1.0);
  EXPECT_EQ(ReadNumber(std::string_view("1\0", 2), '.'), std::nullopt);
  EXPECT_EQ(ReadNumber(std::string_view(), '.'), std::nullopt);
}

// A million nines overflow and are rejected; a 1 after a million zeros underflows to 0. The last
// text is 1 followed by 2^20 zeros with exponent -1048576, exactly 1, so the digit count and the
// exponent must offset each other without losing the value.
TEST(ReadNumberBounds, MegabyteOfDigits) {
  std::string digits(1 << 20, '9');
  EXPECT_EQ(ReadNumber(digits, '.'), std::nullopt);  // 10^1048576 overflows
  std::string fraction = "0." + std::string(1 << 20, '0') + "1";
  EXPECT_EQ(ReadNumber(fraction, '.'), 0.0);
  std::string shifted = "1" + std::string(1 << 20, '0') + "e-1048576";
  EXPECT_EQ(ReadNumber(shifted, '.'), 1.0);
}

// Numbers with more significant digits than any midpoint between two
// doubles or floats has, read to the value nearest to all of their digits.
// 1 + 2^-53, with 53 decimals, lies midway between the doubles 1 and
// 1 + 2^-52; 16777217 midway between the floats 16777216 and 16777218. A
// digit far past the midpoint's own decides the rounding as much as a near
// one.
TEST(ReadNumberBounds, DigitsFarPastAMidpointDecide) {
  const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
  // 900 zeros put the deciding digit more than 950 places after the point, so a reader that kept
  // only a fixed number of leading digits would see the midpoint itself and go to the even 1.
  const std::string far_zeros(900, '0');
  // The double just above 1, expected whenever the written number lies above the midpoint.
  const double above = 1.0 + 0x1p-52;
  // The rows place the same digits differently: FarDigitInWholePart drops the point and shifts
  // back with e-954, and FarDigitAfterLeadingZeros puts 900 zeros before the digits and shifts
  // forward with e901, so both still name the midpoint plus a far digit 1.
  struct {
    const char* name;
    std::string text;  // full stop stands for the separator
    double expected;
  } const cases[] = {
      {"OnMidpointToEven", midpoint + far_zeros, 1.0},
      {"FarDigitAboveMidpoint", midpoint + far_zeros + "1", above},
      {"FarNinesBelowMidpoint",
       "1.00000000000000011102230246251565404236316680908203124" + std::string(900, '9'), 1.0},
      {"FarDigitInWholePart",
       "100000000000000011102230246251565404236316680908203125" + far_zeros + "1e-954", above},
      {"FarDigitAfterLeadingZeros",
       "0." + far_zeros + "100000000000000011102230246251565404236316680908203125" + far_zeros +
           "1e901",
       above},
  };
  for (const auto& c : cases) {
    for (char sep : kSeparators) {
      EXPECT_EQ(ReadNumber(WithSeparator(c.text, sep), sep), c.expected)
          << c.name << ", separator '" << sep << "'";
    }
  }
  // 16777217 with the separator and 900 zeros is still exactly the float midpoint and goes to the
  // even 16777216; one more digit 1 at the end lifts it above, so it must become 16777218.
  for (char sep : kSeparators) {
    const std::string single_midpoint = WithSeparator("16777217." + far_zeros, sep);
    EXPECT_EQ(numtext::ReadSingle(single_midpoint, sep), 16777216.0f)
        << "separator '" << sep << "'";
    EXPECT_EQ(numtext::ReadSingle(single_midpoint + "1", sep), 16777218.0f)
        << "separator '" << sep << "'";
  }
}

// What GeneralText writes at full precision reads back to the same value,
// for a spread of magnitudes and both separators.
TEST(RoundTrip, GeneralTextReadsBack) {
  // A fixed seed makes every run draw the same values, so a failure repeats.
  std::mt19937_64 random(20261213);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 20000; ++i) {
    // Each value is a mantissa in [1, 10) scaled by 2 to a power from -300 to 300, negated on odd
    // steps, covering both signs and magnitudes from about 5e-91 to 2e91.
    const double value = std::ldexp(mantissa(random), exponent(random)) * (i % 2 ? -1 : 1);
    for (char sep : kSeparators) {
      // Eighteen significant digits are more than the seventeen that single out every double, so
      // the nearest double to the text must be the value itself.
      const std::string text = numtext::GeneralText(value, 18, sep);
      ASSERT_EQ(ReadNumber(text, sep), value) << text;
    }
  }
}

// These values have at most three significant digits, so GeneralText at 15 digits writes their
// short decimal form, and reading it gives back the nearest double, which is the value.
TEST(RoundTrip, TableCellsReadBackAtFifteenDigits) {
  for (double value : {0.85, 1.1, 1.3, 1.5, 1.55, 1.8, 2.2, 2.9, 3.1, 4.6, 5.3, 6.8}) {
    for (char sep : kSeparators) {
      EXPECT_EQ(ReadNumber(numtext::GeneralText(value, 15, sep), sep), value);
    }
  }
}

// A double, and whether rounding it to float gives a finite float; underflow to zero counts as
// fitting, overflow to infinity does not.
struct SingleCase {
  const char* name;
  double value;
  bool fits;
};

void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class SingleStoreTest : public ::testing::TestWithParam<SingleCase> {};

// FitsSingle must agree with ToSingle producing infinity, and the stored float keeps the sign, so
// -1e39 becomes negative infinity.
TEST_P(SingleStoreTest, FitsWhereRoundingGivesAFiniteFloat) {
  const SingleCase& c = GetParam();
  EXPECT_EQ(numtext::FitsSingle(c.value), c.fits);
  const float stored = numtext::ToSingle(c.value);
  EXPECT_EQ(std::isinf(stored), !c.fits);
  EXPECT_EQ(std::signbit(stored), std::signbit(c.value));
}

// 3.4028235e38 lies above the largest float yet rounds down to it; the exact midpoint between the
// largest float and 2^128 ties to the even side, which is 2^128, so it overflows.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SingleStoreTest,
    ::testing::Values(SingleCase{"Zero", 0.0, true}, SingleCase{"Ordinary", 2.5, true},
                      SingleCase{"NegativeOrdinary", -1e30, true},
                      SingleCase{"LargestFloat", 3.4028234663852886e38, true},
                      SingleCase{"RoundsDownToLargest", 3.4028235e38, true},
                      SingleCase{"HalfwayToNextPower", 3.4028235677973366e38, false},
                      SingleCase{"BeyondRange", 1e39, false},
                      SingleCase{"NegativeBeyondRange", -1e39, false},
                      SingleCase{"TinyUnderflowsToZero", 1e-50, true}),
    ::testing::PrintToStringParamName());

// NaN fails every EXPECT_EQ, so it is checked with isnan in a test of its own.
TEST(SingleStore, NotANumberStaysNotANumber) {
  EXPECT_TRUE(std::isnan(numtext::ToSingle(std::nan(""))));
}

}  // namespace

namespace {

// One row for ReadSingle: the text and the float it must read to, or no value where it must be
// rejected.
struct SingleReadCase {
  const char* name;
  const char* text;  // full stop stands for the separator
  std::optional<float> expected;
};

void PrintTo(const SingleReadCase& c, std::ostream* os) { *os << c.name; }

class ReadSingleTest : public ::testing::TestWithParam<SingleReadCase> {};

// ReadSingle must round the written number straight to the nearest float; the signbit check tells
// -0.0f from 0.0f, which compare equal.
TEST_P(ReadSingleTest, IsTheFloatNearestToTheNumberWritten) {
  const SingleReadCase& c = GetParam();
  for (char sep : kSeparators) {
    const auto got = numtext::ReadSingle(WithSeparator(c.text, sep), sep);
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << "separator '" << sep << "'";
    if (c.expected) {
      EXPECT_EQ(*got, *c.expected) << "separator '" << sep << "'";
      EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected)) << "separator '" << sep << "'";
    }
  }
}

// Texts on or past the midpoint between the largest float and 2^128 are unreadable, while one a
// tenth below it reads as FLT_MAX; these rows name each test through a lambda that returns the
// case name.
constexpr std::optional<float> kUnreadable = std::nullopt;

// The floats 16777216 and 16777218 have 16777217 midway; 1000 and
// 1000.00006103515625 have 1000.000030517578125; the largest float and 2^128
// have 340282356779733661637539395458142568448. Each of these midpoints is a
// double, so reading through the double would round a text a hair away from
// it twice.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, ReadSingleTest,
    ::testing::Values(
        SingleReadCase{"HairAboveMidpoint", "16777217.000000001", 16777218.0f},
        SingleReadCase{"OnMidpointToEven", "16777217", 16777216.0f},
        SingleReadCase{"OnOtherMidpointToEven", "16777219", 16777220.0f},
        SingleReadCase{"LengthHairAboveMidpoint", "1000.0000305175781250001", 0x1.f40002p9f},
        SingleReadCase{"LengthOnMidpointToEven", "1000.000030517578125", 1000.0f},
        SingleReadCase{"TwentyDigitsAboveMidpoint", "91569128632545471192e-20", 0x1.d4d57ep-1f},
        SingleReadCase{"TwentyDigitsBelowMidpoint", "91569128632545471191e-20", 0x1.d4d57cp-1f},
        SingleReadCase{"JustBelowOverflowMidpoint", "340282356779733661637539395458142568447.9",
                       FLT_MAX},
        SingleReadCase{"OnOverflowMidpoint", "340282356779733661637539395458142568448",
                       kUnreadable},
        SingleReadCase{"AboveLargestRoundsToIt", "3.4028235e38", FLT_MAX},
        SingleReadCase{"BeyondRange", "3.4028236e38", kUnreadable},
        SingleReadCase{"NegativeBeyondRange", "-1e39", kUnreadable},
        SingleReadCase{"BelowHalfLeastSubnormal", "1e-46", 0.0f},
        SingleReadCase{"NegativeUnderflow", "-1e-46", -0.0f},
        SingleReadCase{"AboveHalfLeastSubnormal", "7.1e-46", 0x1p-149f},
        SingleReadCase{"Ordinary", " 2.5 ", 2.5f}, SingleReadCase{"Tenth", "0.1", 0.1f},
        SingleReadCase{"Empty", "", kUnreadable}, SingleReadCase{"Letters", "12a", kUnreadable}),
    [](const auto& info) { return std::string(info.param.name); });

// ReadSingle follows ReadNumber's rule that only the separator passed in may mark the decimal
// point.
TEST(ReadSingle, ForeignSeparatorIsUnreadable) {
  EXPECT_EQ(numtext::ReadSingle("2.5", ','), std::nullopt);
  EXPECT_EQ(numtext::ReadSingle("2,5", '.'), std::nullopt);
}

}  // namespace
