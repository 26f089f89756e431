// Results stored in single precision: each must be the float nearest to the
// exact real result, ties to even, on every platform. The expected floats
// are the exact rationals rounded once, worked out by hand or with exact
// rational arithmetic, written as hexadecimal literals.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "numtext/single_rounding.h"

namespace {

using numtext::SingleOfProduct;
using numtext::SingleOfQuotientByDifference;

constexpr float kInf = std::numeric_limits<float>::infinity();

// Equal as floats, zeros of the same sign, or both NaN.
::testing::AssertionResult SameFloat(float got, float want) {
  if (std::isnan(want) ? std::isnan(got) : got == want && std::signbit(got) == std::signbit(want)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got " << std::hexfloat << got << ", want " << want;
}

struct ProductCase {
  const char* name;
  float a, b, c;
  double d;
  float expected;
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

class ProductOfFour : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ProductOfFour, IsTheExactProductRoundedOnce) {
  const ProductCase& c = GetParam();
  EXPECT_TRUE(SameFloat(SingleOfProduct(c.a, c.b, c.c, c.d), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductOfFour,
    ::testing::Values(
        // 0.052f x 625 x 0.001 lies just above the midpoint 0.0325 of two
        // floats; in doubles it comes out as the midpoint and rounds down.
        ProductCase{"MassJustAboveMidpoint625", 0.052f, 1.0f, 625.0f, 0.001, 0x1.0a3d72p-5f},
        ProductCase{"MassJustAboveMidpoint1125", 0.052f, 1.0f, 1125.0f, 0.001, 0x1.df3b66p-5f},
        ProductCase{"NegativeFactor", -0.052f, 3.0f, 625.0f, 0.001, -0x1.8f5c2ap-4f},
        // 4097^2 = 2^24 + 8193 lies midway between two floats: to even.
        ProductCase{"TieGoesToEven", 4097.0f, 4097.0f, 1.0f, 1.0, 16785408.0f},
        ProductCase{"HairAboveTieGoesUp", 4097.0f, 4097.0f, 1.0f, 1.0 + 0x1p-52, 16785410.0f},
        ProductCase{"SubnormalResult", 1e-30f, 1e-10f, 1.0f, 1.0, 0x1.16c2p-133f},
        ProductCase{"UnderflowKeepsSign", -1e-30f, 1e-30f, 1.0f, 1.0, -0.0f},
        ProductCase{"HalfLeastSubnormalIsZero", 0x1p-75f, 0x1p-75f, 1.0f, 1.0, 0.0f},
        ProductCase{"AboveHalfLeastSubnormal", 0x1.000002p-75f, 0x1p-75f, 1.0f, 1.0, 0x1p-149f},
        ProductCase{"BelowOverflowMidpoint", FLT_MAX, 1.0f, 1.0f, 1.0 + 0x1p-25, FLT_MAX},
        ProductCase{"AboveOverflowMidpoint", FLT_MAX, 1.0f, 1.0f, 1.0 + 0x1p-24, kInf},
        ProductCase{"Overflow", -1e30f, 1e30f, 1.0f, 1.0, -kInf},
        ProductCase{"Zero", 0.0f, 5.0f, 7.0f, 0.001, 0.0f},
        ProductCase{"NegativeZero", 0.0f, -5.0f, 7.0f, 0.001, -0.0f},
        ProductCase{"InfinityTimesZero", kInf, 0.0f, 1.0f, 1.0,
                    std::numeric_limits<float>::quiet_NaN()},
        ProductCase{"Infinity", kInf, -2.0f, 1.0f, 0.001, -kInf}),
    ::testing::PrintToStringParamName());

struct QuotientCase {
  const char* name;
  double n, a, b;
  float x;
  float expected;
};

void PrintTo(const QuotientCase& c, std::ostream* os) { *os << c.name; }

class QuotientByDifference : public ::testing::TestWithParam<QuotientCase> {};

TEST_P(QuotientByDifference, IsTheExactQuotientRoundedOnce) {
  const QuotientCase& c = GetParam();
  EXPECT_TRUE(SameFloat(SingleOfQuotientByDifference(c.n, c.a, c.b, c.x), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuotientByDifference,
    ::testing::Values(
        QuotientCase{"SafetyFactorC55", 1.5, 1.1, 0.002, 55.0f, 0x1.83e0f8p0f},
        QuotientCase{"SafetyFactorC80", 1.5, 1.1, 0.002, 80.0f, 0x1.9882bap0f},
        QuotientCase{"NegativeStrength", 1.5, 1.1, 0.002, -55.0f, 0x1.3d5afap0f},
        // b x x far below a's last bit: it only tells which way to round.
        QuotientCase{"SubnormalStrength", 1.5, 1.1, 0.002, 1e-40f, 0x1.5d1746p0f},
        // a far below b x x's last bit.
        QuotientCase{"HugeStrength", 1.5, 1.1, 0.002, 3e38f, -0x1.a95a5cp-119f},
        QuotientCase{"NegativeHugeStrength", 1.5, 1.1, 0.002, -3e38f, 0x1.a95a5cp-119f},
        // 550 x 0.002 is a hair above 1.1 as doubles: a tiny divisor.
        QuotientCase{"DivisorNearZero", 1.5, 1.1, 0.002, 550.0f, 0x1.435e5p54f},
        QuotientCase{"Third", 1.0, 3.0, 0.0, 0.0f, 0x1.555556p-2f},
        QuotientCase{"TieGoesToEven", 16777217.0, 1.0, 0.0, 0.0f, 16777216.0f},
        QuotientCase{"HairBelowDivisorGoesUp", 16777217.0, 1.0, 0x1p-60, 1.0f, 16777218.0f},
        // The divisor 1 + 2^-53 + 2^-80 rounds to 1 + 2^-52 as a double,
        // which puts the double quotient exactly on the midpoint 2^24 + 1;
        // the exact quotient is above it.
        QuotientCase{"DivisorRoundingHidesSide", 16777217.0 + 0x1p-28, 1.0, -(0x1p-53 + 0x1p-80),
                     1.0f, 16777218.0f},
        QuotientCase{"Overflow", 1e300, 1.0, 0.0, 0.0f, kInf},
        QuotientCase{"SubnormalResult", 1e-40, 1.0, 0.0, 0.0f, 0x1.16c2p-133f},
        QuotientCase{"ZeroNumerator", 0.0, 1.1, 0.002, 55.0f, 0.0f},
        QuotientCase{"ZeroDivisor", -1.0, 1.0, 1.0, 1.0f, -kInf},
        QuotientCase{"ZeroOverZero", 0.0, 1.0, 1.0, 1.0f, std::numeric_limits<float>::quiet_NaN()},
        QuotientCase{"InfiniteStrength", 1.5, 1.1, 0.002, kInf, -0.0f}),
    ::testing::PrintToStringParamName());

TEST(SingleOfTwoFloats, RoundOnceWithTiesToEven) {
  // 2^24 + 1 and 2^24 + 3 lie midway between floats.
  EXPECT_TRUE(SameFloat(numtext::SingleOfSum(16777216.0f, 1.0f), 16777216.0f));
  EXPECT_TRUE(SameFloat(numtext::SingleOfSum(16777218.0f, 1.0f), 16777220.0f));
  EXPECT_TRUE(SameFloat(numtext::SingleOfSum(FLT_MAX, FLT_MAX), kInf));
  EXPECT_TRUE(SameFloat(numtext::SingleOfProduct(4097.0f, 4097.0f), 16785408.0f));
  EXPECT_TRUE(SameFloat(numtext::SingleOfProduct(0x1p-75f, 0x1.000002p-75f), 0x1p-149f));
  EXPECT_TRUE(SameFloat(numtext::SingleOfQuotient(1.0f, 3.0f), 0x1.555556p-2f));
  EXPECT_TRUE(SameFloat(numtext::SingleOfQuotient(-1.0f, 0.0f), -kInf));
}

}  // namespace
