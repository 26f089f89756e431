// The exact sum of many floats and its texts: nothing lost to the number or
// the order of the terms, and written by the same rounding rule as a single
// value. Expected digits are the exact binary values worked out by hand
// (0.1f is 0.100000001490116119384765625, 1.131f is 1.131000041961669921875).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numtext/exact_sum.h"
#include "numtext/numtext.h"
#include "separators.h"

namespace {

using numtext::ExactSum;
using numtext::TextFormat;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// A whole number below 2^72 added as floats of 24 bits each, every one of
// them exact.
void AddWhole(ExactSum& sum, std::uint64_t high, std::uint64_t low) {
  const long double scale = 18446744073709551616.0L;  // 2^64
  for (int shift = 0; shift < 64; shift += 24) {
    sum.Add(static_cast<float>(static_cast<long double>((low >> shift) & 0xFFFFFF) *
                               static_cast<long double>(std::uint64_t{1} << shift)));
  }
  sum.Add(static_cast<float>(static_cast<long double>(high) * scale));
}

struct SumCase {
  const char* name;
  std::vector<float> terms;
  std::size_t times;  // the terms are added this many times over
  TextFormat format;
  const char* expected;  // full stop for the separator
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

class ExactSumTest : public testing::TestWithParam<SumCase> {};

TEST_P(ExactSumTest, WritesTheExactSumRoundedOnce) {
  const SumCase& c = GetParam();
  ExactSum sum;
  for (std::size_t i = 0; i < c.times; ++i) {
    for (const float term : c.terms) sum.Add(term);
  }
  for (const char sep : kSeparators) {
    EXPECT_EQ(sum.Text(c.format, sep), WithSeparator(c.expected, sep)) << "separator " << sep;
  }
}

constexpr float kLeast = std::numeric_limits<float>::denorm_min();
constexpr float kLargest = std::numeric_limits<float>::max();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Sums, ExactSumTest,
    testing::Values(
        SumCase{"NothingIsZero", {}, 1, TextFormat::Fixed(7, 3), "0.000"},
        SumCase{"NothingIsZeroInGeneral", {}, 1, TextFormat::General(7), "0"},
        SumCase{"ZerosOfBothSigns", {0.0f, -0.0f}, 3, TextFormat::Fixed(7, 3), "0.000"},
        // A float running sum gives 1125849 here; the exact one is 1131000.04196...
        SumCase{"MillionBarsOf12mm", {1.131f}, 1000000, TextFormat::Fixed(7, 3), "1131000.000"},
        SumCase{"MillionBarsOf12mmToTheLastDigit",
                {1.131f},
                1000000,
                TextFormat::General(18),
                "1131000.04196166992"},
        SumCase{"TenTimesAPointOne", {0.1f}, 10, TextFormat::General(18), "1.00000001490116119"},
        // 2^24 + 2^-30 needs 55 bits: a double would drop the small term.
        SumCase{"TermsTooFarApartForADouble",
                {16777216.0f, 0x1p-30f},
                1,
                TextFormat::General(18),
                "16777216.0000000009"},
        SumCase{
            "LeastSubnormalsAdd", {kLeast}, 2, TextFormat::General(18), "2.80259692864963414E-45"},
        // 680564693277057719623408366969033850880: the 19th digit 6 rounds up.
        SumCase{"TwoLargestFloatsPassTheFloatRange",
                {kLargest},
                2,
                TextFormat::General(18),
                "6.8056469327705772E38"},
        // A sum shows seven digits as a group does: 4 x 0.0325f, 0.13 to 3 decimals.
        SumCase{"SmallMassesToThreeDecimals", {0.0325f}, 4, TextFormat::Fixed(7, 3), "0.130"},
        SumCase{"TenMillionInExponentForm", {1e6f}, 10, TextFormat::Fixed(7, 3), "1E7"},
        SumCase{"OppositeTermsCancel", {2.5f, -2.5f}, 3, TextFormat::Fixed(7, 3), "0.000"},
        SumCase{"NegativeSum", {-1.131f}, 1000000, TextFormat::Fixed(7, 3), "-1131000.000"},
        SumCase{"BorrowThroughTheUnits",
                {1.0f, -0x1p-30f},
                1,
                TextFormat::General(18),
                "0.999999999068677425"},
        SumCase{
            "InfinityStaysInfinite", {kInfinity, 1.0f, -1e38f}, 1, TextFormat::Fixed(7, 3), "INF"},
        SumCase{"NegativeInfinity", {-kInfinity, 1.0f}, 1, TextFormat::General(7), "-INF"},
        SumCase{"InfinitiesOfBothSignsAreNotANumber",
                {kInfinity, -kInfinity},
                1,
                TextFormat::Fixed(7, 3),
                "NAN"},
        SumCase{"NotANumberStays",
                {1.0f, std::numeric_limits<float>::quiet_NaN()},
                1,
                TextFormat::Fixed(7, 3),
                "NAN"}),
    testing::PrintToStringParamName());

TEST(ExactSumRoundingTest, NineteenthDigitFiveRoundsUp) {
  // 123456789012345678.5: nineteen digits, the last a 5.
  ExactSum sum;
  AddWhole(sum, 0, 123456789012345678ULL);
  sum.Add(0.5f);
  EXPECT_EQ(sum.Text(TextFormat::General(18), '.'), "123456789012345679");
  // Just below the tie the digits round down.
  ExactSum below;
  AddWhole(below, 0, 123456789012345678ULL);
  below.Add(0.4999999701976776f);  // the float below 0.5
  EXPECT_EQ(below.Text(TextFormat::General(18), '.'), "123456789012345678");
}

TEST(ExactSumRoundingTest, CarryThroughEveryDigit) {
  // 999999999999999999.5 rounds to 10^18.
  ExactSum sum;
  AddWhole(sum, 0, 999999999999999999ULL);
  sum.Add(0.5f);
  EXPECT_EQ(sum.Text(TextFormat::General(18), '.'), "1E18");
}

TEST(ExactSumTest, OrderDoesNotMatterAndSumsAdd) {
  const std::vector<float> terms{3e20f, 1e-20f, -7.25f, 0.001f, kLeast, 1.131f, -3e20f};
  ExactSum forward, backward, halves, second;
  for (const float t : terms) forward.Add(t);
  for (auto it = terms.rbegin(); it != terms.rend(); ++it) backward.Add(*it);
  for (std::size_t i = 0; i < 3; ++i) halves.Add(terms[i]);
  for (std::size_t i = 3; i < terms.size(); ++i) second.Add(terms[i]);
  halves.Add(second);
  EXPECT_EQ(forward, backward);
  EXPECT_EQ(forward, halves);
  EXPECT_NE(forward, ExactSum());
}

TEST(ExactSumDeathTest, WritesOnlyNumberFormats) {
  EXPECT_DEATH((void)ExactSum().Text(TextFormat::Integer(), '.'), "General or Fixed");
}

}  // namespace

namespace {

// Two ways to the same 18 digits of a float: the writers' (a 128-bit
// division for floats widened to double) and the exact sum's (long
// multiplication by 5^149 and division by 10^9). Every exponent of the
// float range, with significands at and near their ends and at random.
TEST(ExactSumCrossCheck, EighteenDigitsOfEveryKindOfFloatAgree) {
  std::uint32_t state = 20251213;
  const auto next = [&state] {
    state = state * 1664525U + 1013904223U;
    return state;
  };
  std::vector<std::uint32_t> significands{0, 1, 2, 0x7FFFFE, 0x7FFFFF, 0x400000, 0x3FFFFF};
  for (int i = 0; i < 400; ++i) significands.push_back(next() & 0x7FFFFF);
  for (std::uint32_t biased = 0; biased < 255; ++biased) {
    for (const std::uint32_t fraction : significands) {
      const auto value = std::bit_cast<float>((biased << 23) | fraction);
      if (value == 0) continue;
      ExactSum sum;
      sum.Add(value);
      ASSERT_EQ(numtext::GeneralText(value, 18, '.'), sum.Text(TextFormat::General(18), '.'))
          << std::hexfloat << value;
    }
  }
}

}  // namespace
