// The wide integers behind the exact single-precision stores: results that
// fit are exact, and a result that would not fit ends the program instead of
// wrapping round into a wrong digit.
#include <gtest/gtest.h>

#include <cstdint>

#include "numtext/wide_unsigned.h"

namespace {

using Wide = numtext::detail::WideUnsigned<2>;
using Wide4 = numtext::detail::WideUnsigned<4>;

constexpr std::uint64_t kMax64 = ~std::uint64_t{0};

TEST(WideUnsignedTest, ExactResultsThatFit) {
  Wide4 w(kMax64);
  w.Multiply(kMax64);  // (2^64 - 1)^2 = 2^128 - 2^65 + 1
  Wide4 expected(kMax64 - 1);
  expected.ShiftLeft(64);
  expected.Add(Wide4(1));
  EXPECT_EQ(Compare(w, expected), 0);
  EXPECT_EQ(w.BitLength(), 128);
  EXPECT_EQ(w.BitsFrom(64), kMax64 - 1);

  Wide4 one(1);
  one.ShiftLeft(127);
  EXPECT_EQ(one.BitLength(), 128);
  EXPECT_FALSE(one.AnyBitBelow(127));

  Wide sum(kMax64 - 1);
  sum.Add(Wide(1));
  EXPECT_EQ(Compare(sum, Wide(kMax64)), 0);
  sum.Subtract(Wide(kMax64));
  EXPECT_TRUE(sum.IsZero());
}

using WideUnsignedDeathTest = testing::Test;

TEST_F(WideUnsignedDeathTest, ResultsThatDoNotFitEndTheProgram) {
  EXPECT_DEATH(
      {
        Wide w(kMax64);
        w.Add(Wide(1));
      },
      "out of range \\(sum\\)");
  EXPECT_DEATH(
      {
        Wide w(1);
        w.Subtract(Wide(2));
      },
      "out of range \\(difference\\)");
  EXPECT_DEATH(
      {
        Wide w(std::uint64_t{1} << 32);
        w.Multiply(std::uint64_t{1} << 32);
      },
      "out of range \\(product\\)");
  EXPECT_DEATH(
      {
        Wide w(1);
        w.ShiftLeft(64);
      },
      "out of range \\(shift\\)");
  EXPECT_DEATH(
      {
        Wide w(1);
        w.ShiftLeft(-1);
      },
      "out of range \\(shift\\)");
}

}  // namespace
