// IntText, GeneralText and FixedText, each case under both separators.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numtext/numtext.h"
#include "separators.h"

namespace {

using numtext::FixedText;
using numtext::GeneralText;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// Not-finite inputs for the NotFinite rows, which must write words rather than digits.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One row for GeneralText: a value, the number of significant digits asked for, and the expected
// text; the ClampedPrecision rows show the count is held within 2 to 18.
struct GeneralCase {
  const char* name;
  double value;
  int precision;
  const char* expected;  // full stop stands for the separator
};

void PrintTo(const GeneralCase& c, std::ostream* os) { *os << c.name; }

class GeneralTextTest : public ::testing::TestWithParam<GeneralCase> {};

// Each expected text is rewritten for the separator; INF, NAN and whole numbers hold no full stop,
// so they compare the same under both.
TEST_P(GeneralTextTest, WritesUnderBothSeparators) {
  const GeneralCase& c = GetParam();
  for (char sep : kSeparators) {
    EXPECT_EQ(GeneralText(c.value, c.precision, sep), WithSeparator(c.expected, sep))
        << "separator '" << sep << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(TableCells, GeneralTextTest,
                         ::testing::Values(GeneralCase{"Zero", 0.0, 15, "0"},
                                           GeneralCase{"NegativeZero", -0.0, 15, "0"},
                                           GeneralCase{"Quantile085", 0.85, 15, "0.85"},
                                           GeneralCase{"Quantile11", 1.1, 15, "1.1"},
                                           GeneralCase{"Quantile25", 2.5, 15, "2.5"},
                                           GeneralCase{"Quantile155", 1.55, 15, "1.55"},
                                           GeneralCase{"WholeDecimalCell", 2.0, 15, "2"},
                                           GeneralCase{"WholeSix", 6.0, 15, "6"}),
                         ::testing::PrintToStringParamName());

// At three digits 1.5 / 0.99 = 1.5151... writes "1.52", and 1.5 / 0.94 = 1.5957... rounds to 1.60,
// whose trailing zero is dropped; 1.8f, which is 1.79999995... as a double, also writes "1.8".
INSTANTIATE_TEST_SUITE_P(
    SafetyFactor, GeneralTextTest,
    ::testing::Values(GeneralCase{"Plain15", 1.5, 3, "1.5"},
                      GeneralCase{"C55", 1.5 / 0.99, 3, "1.52"},
                      GeneralCase{"C80DropsTrailingZero", 1.5 / 0.94, 3, "1.6"},
                      GeneralCase{"OnePointSixty", 1.60, 3, "1.6"},
                      GeneralCase{"TwoPointZero", 2.0, 3, "2"},
                      GeneralCase{"SingleEighteen", static_cast<double>(1.8f), 3, "1.8"}),
    ::testing::PrintToStringParamName());

// Rounding works on the exact binary value and sends a true tie away from zero, even after an even
// digit: 0.125 writes "0.13", 0.0625 "0.063". The double nearest 0.245 lies below it, so "0.24". A
// carry can add a whole digit and push the text into exponent form: 99.6 at two digits becomes
// 100, "1E2". 2^-27 is exactly 7.450580596923828125E-9: at 18 digits the cut falls on a 5 and
// rounds up, at 17 on 25 and rounds down.
INSTANTIATE_TEST_SUITE_P(
    RoundingAtTheCut, GeneralTextTest,
    ::testing::Values(GeneralCase{"ExactTieRoundsUp", 0.125, 2, "0.13"},
                      GeneralCase{"ExactTieRoundsUpEvenDigit", 0.0625, 2, "0.063"},
                      GeneralCase{"ExactTieWholeDigits", 1.25, 2, "1.3"},
                      GeneralCase{"NegativeTieAwayFromZero", -0.125, 2, "-0.13"},
                      GeneralCase{"BelowTieInBinary", 0.245, 2, "0.24"},
                      GeneralCase{"CarryThroughNines", 9.96, 2, "10"},
                      GeneralCase{"CarryIntoExponentForm", 99.6, 2, "1E2"},
                      GeneralCase{"CarryFromHalf", 999.5, 3, "1E3"},
                      GeneralCase{"EighteenDigitsOfOneTenth", 0.1, 18, "0.100000000000000006"},
                      GeneralCase{"SeventeenDigitsOfOneTenth", 0.1, 17, "0.10000000000000001"},
                      GeneralCase{"ExactNineteenDigitTieAt18", 0x1p-27, 18,
                                  "7.45058059692382813E-9"},
                      GeneralCase{"AfterTieAt17", 0x1p-27, 17, "7.4505805969238281E-9"}),
    ::testing::PrintToStringParamName());

// Positional form is kept while the whole digits fit the precision and the value is at least
// 0.0001; otherwise exponent form, with no plus sign or leading zeros in the exponent. 1e7 has
// eight whole digits, so it needs precision 8 to stay positional, and 0.0000999 is already
// "9.99E-5". The least subnormal is 4.9406...E-324, so three digits give "4.94E-324".
INSTANTIATE_TEST_SUITE_P(
    PositionalAndExponentForms, GeneralTextTest,
    ::testing::Values(GeneralCase{"TenMillionAtSeven", 1e7, 7, "1E7"},
                      GeneralCase{"TenMillionAtEight", 1e7, 8, "10000000"},
                      GeneralCase{"WholeDigitsEqualP", 1234567.0, 7, "1234567"},
                      GeneralCase{"WholeDigitsAboveP", 12345678.0, 7, "1.234568E7"},
                      GeneralCase{"TenThousandth", 0.0001, 15, "0.0001"},
                      GeneralCase{"LowestPositional", 0.000999, 15, "0.000999"},
                      GeneralCase{"SmallPositional", 0.00012345, 15, "0.00012345"},
                      GeneralCase{"HundredThousandth", 1e-5, 15, "1E-5"},
                      GeneralCase{"SmallWithDigits", 0.0000999, 15, "9.99E-5"},
                      GeneralCase{"LargeWithDigits", 1.5e20, 15, "1.5E20"},
                      GeneralCase{"NegativeExponentTwoDigits", 1.5e-10, 15, "1.5E-10"},
                      GeneralCase{"HundredthPower", 1e100, 15, "1E100"},
                      GeneralCase{"NegativeLarge", -1.5e20, 15, "-1.5E20"},
                      GeneralCase{"NegativeSmall", -1e-5, 15, "-1E-5"},
                      GeneralCase{"NegativePositional", -0.85, 15, "-0.85"},
                      GeneralCase{"LargestDouble", 1.7976931348623157e308, 15,
                                  "1.79769313486232E308"},
                      GeneralCase{"SmallestSubnormal", 5e-324, 3, "4.94E-324"}),
    ::testing::PrintToStringParamName());

// Precision below 2 acts as 2 and above 18 as 18: 123 at two digits has three whole digits, so it
// goes to "1.2E2".
INSTANTIATE_TEST_SUITE_P(ClampedPrecision, GeneralTextTest,
                         ::testing::Values(GeneralCase{"OneMeansTwo", 1.25, 1, "1.3"},
                                           GeneralCase{"ZeroMeansTwo", 123.0, 0, "1.2E2"},
                                           GeneralCase{"NegativeMeansTwo", 0.125, -5, "0.13"},
                                           GeneralCase{"AboveEighteenMeansEighteen", 0.1, 40,
                                                       "0.100000000000000006"}),
                         ::testing::PrintToStringParamName());

// Infinities and NaN write words whatever the precision, with a minus sign for negative infinity.
INSTANTIATE_TEST_SUITE_P(NotFinite, GeneralTextTest,
                         ::testing::Values(GeneralCase{"Infinity", kInf, 15, "INF"},
                                           GeneralCase{"NegativeInfinity", -kInf, 3, "-INF"},
                                           GeneralCase{"NotANumber", kNaN, 7, "NAN"}),
                         ::testing::PrintToStringParamName());

// A FixedText row: precision is the number of significant digits kept, digits the count of
// decimals shown, which may be negative.
struct FixedCase {
  const char* name;
  double value;
  int precision;
  int digits;
  const char* expected;  // full stop stands for the separator
};

void PrintTo(const FixedCase& c, std::ostream* os) { *os << c.name; }

class FixedTextTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTextTest, WritesUnderBothSeparators) {
  const FixedCase& c = GetParam();
  for (char sep : kSeparators) {
    EXPECT_EQ(FixedText(c.value, c.precision, c.digits, sep), WithSeparator(c.expected, sep))
        << "separator '" << sep << "'";
  }
}

// Decimals are filled with zeros up to digits, so 8 writes "8.00". The float 0.071f is not exactly
// 0.071 as a double, yet it shows "0.071" at three decimals. Significant digits cut first and
// padding follows: 1.23456789 at precision 3 becomes 1.23, then "1.230000".
INSTANTIATE_TEST_SUITE_P(
    ShownDecimals, FixedTextTest,
    ::testing::Values(FixedCase{"ZeroThreeDecimals", 0.0, 7, 3, "0.000"},
                      FixedCase{"ZeroTwoDecimals", 0.0, 7, 2, "0.00"},
                      FixedCase{"ZeroNoDecimals", 0.0, 7, 0, "0"},
                      FixedCase{"NegativeZero", -0.0, 7, 3, "0.000"},
                      FixedCase{"SixteenThirds", 16.0 / 3, 7, 2, "5.33"},
                      FixedCase{"WholeGetsZeros", 8.0, 7, 2, "8.00"},
                      FixedCase{"BarArea", static_cast<double>(0.071f), 7, 3, "0.071"},
                      FixedCase{"SingleMassFilledZero", static_cast<double>(3.84f), 7, 3, "3.840"},
                      FixedCase{"FewDigitsManyDecimals", 1.23456789, 3, 6, "1.230000"},
                      FixedCase{"NoDecimals", 1234.4, 7, 0, "1234"},
                      FixedCase{"NegativeValue", -2.5, 7, 2, "-2.50"}),
    ::testing::PrintToStringParamName());

// Seven significant digits cut before the decimals do: 12345.678 keeps 12345.68, padded to
// "12345.680". Once the rounded value has more whole digits than the precision, the text switches
// to exponent form with trailing zeros dropped: 9999999.6 rounds to 10000000 and writes "1E7",
// 10054000 writes "1.0054E7", while 9999999.4 stays "9999999.000".
INSTANTIATE_TEST_SUITE_P(
    SevenSignificantDigits, FixedTextTest,
    ::testing::Values(FixedCase{"FiveWholeDigits", 12345.678, 7, 3, "12345.680"},
                      FixedCase{"SixWholeDigits", 123456.78, 7, 3, "123456.800"},
                      FixedCase{"SevenWholeDigits", 1234567.8, 7, 3, "1234568.000"},
                      FixedCase{"TenMillionExactly", 1e7, 7, 3, "1E7"},
                      FixedCase{"RoundsUpToTenMillion", 9999999.6, 7, 3, "1E7"},
                      FixedCase{"JustBelowTenMillion", 9999999.4, 7, 3, "9999999.000"},
                      FixedCase{"AboveTenMillion", 12345678.0, 7, 3, "1.234568E7"},
                      FixedCase{"AboveTenMillionTrailingZeros", 10054000.0, 7, 3, "1.0054E7"},
                      FixedCase{"NegativeExponentForm", -1e7, 7, 3, "-1E7"},
                      FixedCase{"HugeValue", 1.5e20, 7, 3, "1.5E20"}),
    ::testing::PrintToStringParamName());

// Ties go away from zero, so 2.5 with no decimals writes "3" and -0.125 "-0.13". A value that
// rounds to zero at the last shown place writes zeros with no minus sign, as -0.0004 and -2e-7 do,
// while -0.0006 gives "-0.001". The rows near 1e-18 check the same rounding at eighteen decimals.
INSTANTIATE_TEST_SUITE_P(
    RoundingAtTheCut, FixedTextTest,
    ::testing::Values(FixedCase{"ExactTieRoundsUp", 0.125, 7, 2, "0.13"},
                      FixedCase{"ExactTieEvenDigitRoundsUp", 1.0625, 7, 3, "1.063"},
                      FixedCase{"HalfToWhole", 2.5, 7, 0, "3"},
                      FixedCase{"HalfOfUnitToWhole", 0.5, 7, 0, "1"},
                      FixedCase{"NegativeTieAwayFromZero", -0.125, 7, 2, "-0.13"},
                      FixedCase{"CarryAcrossPoint", 9.9996, 7, 3, "10.000"},
                      FixedCase{"CarryIntoFirstWholeDigit", 0.9996, 7, 3, "1.000"},
                      FixedCase{"FirstDigitFiveRoundsUp", 0.0005, 7, 3, "0.001"},
                      FixedCase{"FirstDigitSixRoundsUp", 0.0006, 7, 3, "0.001"},
                      FixedCase{"FirstDigitFourIsZero", 0.0004, 7, 3, "0.000"},
                      FixedCase{"BeyondFirstPlaceIsZero", 0.00009, 7, 3, "0.000"},
                      FixedCase{"NegativeRoundingToZeroHasNoSign", -0.0004, 7, 3, "0.000"},
                      FixedCase{"NegativeRoundingUp", -0.0006, 7, 3, "-0.001"},
                      FixedCase{"FarBelowLastPlaceIsZero", 1e-300, 7, 3, "0.000"},
                      FixedCase{"NegativeFarBelowLastPlaceHasNoSign", -2e-7, 7, 3, "0.000"},
                      FixedCase{"JustBelowTenthOfLastPlace", 9.9999e-6, 7, 3, "0.000"},
                      FixedCase{"HalfOfEighteenthPlaceRoundsUp", 5e-19, 18, 18,
                                "0.000000000000000001"},
                      FixedCase{"FarBelowEighteenthPlace", 4e-21, 18, 18, "0.000000000000000000"}),
    ::testing::PrintToStringParamName());

// Negative digits round to the left of the point, -1 to tens and -2 to hundreds, ties away from
// zero: 15 writes "20", 2.5 "0" and 99 carries to "100". With the smallest int as digits even
// 1e300 gives "0". Digits above 18 act as 18, and precision 1 acts as 2, so 123.456 goes to
// "1.2E2".
INSTANTIATE_TEST_SUITE_P(
    ClampedArguments, FixedTextTest,
    ::testing::Values(FixedCase{"NegativeDigitsRoundToTens", 15.0, 7, -1, "20"},
                      FixedCase{"NegativeDigitsBelowHalfTen", 2.5, 7, -1, "0"},
                      FixedCase{"NegativeDigitsFirstDigitDecides", 7.0, 7, -1, "10"},
                      FixedCase{"NegativeDigitsHundreds", 1234.5, 7, -2, "1200"},
                      FixedCase{"NegativeDigitsCarry", 99.0, 7, -1, "100"},
                      FixedCase{"NegativeDigitsNegativeValue", -15.0, 7, -1, "-20"},
                      FixedCase{"NegativeDigitsZero", 0.0, 7, -1, "0"},
                      FixedCase{"HugeNegativeDigits", 1e300, 7, -2147483647 - 1, "0"},
                      FixedCase{"DigitsAboveEighteen", 0.1, 18, 40, "0.100000000000000006"},
                      FixedCase{"PrecisionOneMeansTwo", 123.456, 1, 3, "1.2E2"},
                      FixedCase{"PrecisionAboveEighteen", 0.1, 40, 18, "0.100000000000000006"}),
    ::testing::PrintToStringParamName());

// Not-finite values write words whatever the precision and digits are.
INSTANTIATE_TEST_SUITE_P(NotFinite, FixedTextTest,
                         ::testing::Values(FixedCase{"Infinity", kInf, 7, 3, "INF"},
                                           FixedCase{"NegativeInfinity", -kInf, 7, 2, "-INF"},
                                           FixedCase{"NotANumber", kNaN, 7, 3, "NAN"}),
                         ::testing::PrintToStringParamName());

// One row for IntText: a long long and its plain decimal text, with no separator and no digit
// grouping.
struct IntCase {
  const char* name;
  long long value;
  const char* expected;
};

void PrintTo(const IntCase& c, std::ostream* os) { *os << c.name; }

class IntTextTest : public ::testing::TestWithParam<IntCase> {};

// IntText takes no separator, so there is no loop; the Smallest row checks -2^63, whose magnitude
// does not fit in a long long.
TEST_P(IntTextTest, WritesPlainDigits) {
  EXPECT_EQ(numtext::IntText(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Integers, IntTextTest,
    ::testing::Values(IntCase{"Zero", 0, "0"}, IntCase{"TableCell", 24, "24"},
                      IntCase{"ThreeDigits", 105, "105"}, IntCase{"Negative", -7, "-7"},
                      IntCase{"NoGrouping", 1234567, "1234567"},
                      IntCase{"Largest", 9223372036854775807LL, "9223372036854775807"},
                      IntCase{"Smallest", -9223372036854775807LL - 1, "-9223372036854775808"}),
    ::testing::PrintToStringParamName());

}  // namespace
