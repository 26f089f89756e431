// The shortest texts of floats that read back, and exact products of texts
// as a reader redoes them by hand.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "numtext/exactness.h"
#include "numtext/numtext.h"
#include "separators.h"

namespace {

using numtext::IsExactProduct;
using numtext::SingleText;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// One row of the SingleText table: a float and the one text expected for it, rewritten for each
// separator in kSeparators before comparing.
struct SingleCase {
  const char* name;
  float value;
  const char* expected;  // full stop for the separator
};

// PrintToStringParamName prints each parameter through this overload, so the case name becomes the
// test name's suffix and must be unique and made only of letters and digits.
void PrintTo(const SingleCase& c, std::ostream* os) { *os << c.name; }

class SingleTextTest : public testing::TestWithParam<SingleCase> {};

// Each separator gets two checks: the text must match exactly, and ReadSingle must turn it back
// into the very same float, so a text that is short but reads to a neighbouring float fails.
TEST_P(SingleTextTest, ShortestTextThatReadsBack) {
  const SingleCase& c = GetParam();
  for (const char sep : kSeparators) {
    const std::string text = SingleText(c.value, sep);
    EXPECT_EQ(text, WithSeparator(c.expected, sep));
    EXPECT_EQ(numtext::ReadSingle(text, sep), c.value) << text;
  }
}

// Nine whole digits stay positional while 1e10f turns to exponent form; 1.0f / 3 needs eight
// digits and the NeedsAllNineDigits row nine, since the expected text is the shortest that still
// reads back.
INSTANTIATE_TEST_SUITE_P(
    Values, SingleTextTest,
    testing::Values(SingleCase{"TypedWithALeadingZero", 7.0f, "7"}, SingleCase{"Zero", 0.0f, "0"},
                    SingleCase{"ADecimalFractionThatNoFloatHolds", 0.1f, "0.1"},
                    SingleCase{"PastedHalf", 2.5f, "2.5"},
                    SingleCase{"ThousandWrittenOut", 1000.0f, "1000"},
                    SingleCase{"NineWholeDigits", 123456792.0f, "123456792"},
                    SingleCase{"TenWholeDigitsAsAnExponent", 1e10f, "1E10"},
                    SingleCase{"SmallInExponentForm", 1e-5f, "1E-5"},
                    SingleCase{"EightDigitsForAThird", 1.0f / 3, "0.33333334"},
                    SingleCase{"NeedsAllNineDigits", 0.10427499562501907f, "0.104274996"},
                    SingleCase{"Negative", -2.5f, "-2.5"},
                    SingleCase{"LargestFloat", std::numeric_limits<float>::max(), "3.4028235E38"}),
    testing::PrintToStringParamName());

// A list of factor texts, the text of their product, and whether that text equals the exact
// decimal product of the factors as written.
struct ProductCase {
  const char* name;
  std::vector<std::string_view> factors;
  const char* product;
  bool exact;
};

void PrintTo(const ProductCase& c, std::ostream* os) { *os << c.name; }

class ExactProductTest : public testing::TestWithParam<ProductCase> {};

// The rewritten factors are owned by texts and views points into them, so texts must be filled
// completely before views is built and must stay alive until IsExactProduct returns.
TEST_P(ExactProductTest, ComparesAsTheTextsAreWritten) {
  const ProductCase& c = GetParam();
  for (const char sep : kSeparators) {
    std::vector<std::string> texts;
    for (const std::string_view f : c.factors) texts.push_back(WithSeparator(std::string(f), sep));
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    EXPECT_EQ(IsExactProduct(views, WithSeparator(c.product, sep), sep), c.exact)
        << "separator " << sep;
  }
}

// 0.052 x 7 x 333 x 0.001 is 0.121212, so the rounded "0.121" is not exact, while "3.840" equals
// 3.84 because a filled zero adds no value; " 007 " as a factor and twenty-digit texts are both
// expected to give false.
INSTANTIATE_TEST_SUITE_P(
    Products, ExactProductTest,
    testing::Values(
        // 1.131f x 3 stored as a float is not the float of 3.393, yet the
        // texts multiply exactly: nothing is rounded here.
        ProductCase{"AreaOfThreeBars", {"1.131", "3"}, "3.393", true},
        ProductCase{"MassRoundedToThreeDecimals", {"0.052", "7", "333", "0.001"}, "0.121", false},
        ProductCase{"MassWithAFilledZero", {"3.84", "1", "1000", "0.001"}, "3.840", true},
        ProductCase{"ZeroCount", {"2", "0"}, "0.000", true},
        ProductCase{"ZeroShownForANonZeroProduct", {"0.071", "0.001"}, "0.000", false},
        ProductCase{"FractionalCount", {"1.131", "2.5"}, "2.828", false},
        ProductCase{"FractionalCountExact", {"1.131", "2.5"}, "2.8275", true},
        ProductCase{"ExponentForms", {"1E7", "50.27"}, "5.027E8", true},
        ProductCase{"ResultInExponentFormRounded", {"50.27", "333333"}, "1.675665E7", false},
        ProductCase{"SignsMultiply", {"-2", "-3"}, "6", true},
        ProductCase{"WrongSign", {"-2", "3"}, "6", false},
        ProductCase{"OnlyTheWritersStyle", {" 007 ", "1"}, "7", false},
        ProductCase{"TooManyDigitsIsNotExact",
                    {"12345678901234567891", "1"},
                    "12345678901234567891",
                    false}),
    testing::PrintToStringParamName());

}  // namespace
