// Safety factor and design strengths from the characteristic texts.
#include <gtest/gtest.h>

#include <string>

#include "concrete/class_table.h"
#include "concrete/design.h"
#include "concrete/page.h"
#include "concrete/safety_factor.h"
#include "separators.h"

namespace {

using concrete::ConcreteClassTable;
using concrete::Design;
using concrete::DesignInput;
using concrete::DesignTexts;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// Per class: the design texts for reinforced and for plain concrete, full
// stop for the separator.
struct DesignCase {
  const char* label;
  DesignTexts reinforced;
  DesignTexts plain;
};

const DesignCase kDesign[] = {
    {"C8/10", {"1.5", "5.33", "0.57"}, {"1.8", "4.44", "0.47"}},
    {"C12/15", {"1.5", "8.00", "0.73"}, {"1.8", "6.67", "0.61"}},
    {"C16/20", {"1.5", "10.67", "0.87"}, {"1.8", "8.89", "0.72"}},
    {"C20/25", {"1.5", "13.33", "1.00"}, {"1.8", "11.11", "0.83"}},
    {"C25/30", {"1.5", "16.67", "1.20"}, {"1.8", "13.89", "1.00"}},
    {"C30/37", {"1.5", "20.00", "1.33"}, {"1.8", "16.67", "1.11"}},
    {"C35/45", {"1.5", "23.33", "1.47"}, {"1.8", "19.44", "1.22"}},
    {"C40/50", {"1.5", "26.67", "1.67"}, {"1.8", "22.22", "1.39"}},
    {"C45/55", {"1.5", "30.00", "1.80"}, {"1.8", "25.00", "1.50"}},
    {"C50/60", {"1.5", "33.33", "1.93"}, {"1.8", "27.78", "1.61"}},
    {"C55/67", {"1.52", "36.30", "1.91"}, {"1.8", "30.56", "1.61"}},
    {"C60/75", {"1.53", "39.20", "2.03"}, {"1.8", "33.33", "1.72"}},
    {"C70/85", {"1.56", "44.80", "2.05"}, {"1.8", "38.89", "1.78"}},
    {"C80/95", {"1.6", "50.13", "2.13"}, {"1.8", "44.44", "1.89"}},
    {"C90/105", {"1.63", "55.20", "2.15"}, {"1.8", "50.00", "1.94"}},
};

// Applies the string helper to each of the three texts, so one full-stop table serves every
// separator.
DesignTexts WithSeparator(const DesignTexts& t, char sep) {
  return {WithSeparator(t.yc, sep), WithSeparator(t.fcd, sep), WithSeparator(t.fctd, sep)};
}

// The page's road: the texts shown by the class table are read back.
TEST(DesignFromShownTexts, EveryClassReinforcedAndPlain) {
  // The class index doubles as the row of kDesign. Grade 2 is fixed because the expected design
  // texts carry no grade.
  for (int c = 0; c < ConcreteClassTable::kClassCount; ++c) {
    for (char sep : kSeparators) {
      SCOPED_TRACE(std::string(kDesign[c].label) + " separator " + sep);
      EXPECT_EQ(concrete::ConcretePage(c, 2, true, sep).design,
                WithSeparator(kDesign[c].reinforced, sep));
      EXPECT_EQ(concrete::ConcretePage(c, 2, false, sep).design,
                WithSeparator(kDesign[c].plain, sep));
    }
  }
}

// The whole page: ten texts in the order the page writes them.
struct PageCase {
  const char* name;
  int classIndex;
  int grade;
  bool reinforced;
  concrete::PageFields fields;  // full stop for the separator
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class ConcretePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ConcretePageTest, TenTextsInPageOrder) {
  const PageCase& c = GetParam();
  for (char sep : kSeparators) {
    // The expected fields are rebuilt for each separator from the full-stop texts, including the
    // "-" of a missing modulus. The design must have succeeded before the ten texts are compared.
    const auto page = concrete::ConcretePage(c.classIndex, c.grade, c.reinforced, sep);
    ASSERT_TRUE(page.design) << sep;
    concrete::PageFields want = c.fields;
    for (auto& text : want) text = WithSeparator(text, sep);
    EXPECT_EQ(page.Fields(), want) << sep;
  }
}

// Index 10 is the first class of the quotient rule. Grade 0 of C8/10 and grade 4 of C90/105 have
// no modulus, so their field is "-". The case names become test names through PrintTo, so they use
// underscores instead of a slash.
INSTANTIATE_TEST_SUITE_P(
    Selections, ConcretePageTest,
    ::testing::Values(
        PageCase{"C55_67Reinforced",
                 10,
                 2,
                 true,
                 {"55", "2.9", "5.3", "67", "63", "4.2", "42", "1.52", "36.30", "1.91"}},
        PageCase{"C8_10PlainDryMix",
                 0,
                 0,
                 false,
                 {"8", "0.85", "1.55", "10", "16", "1.2", "-", "1.8", "4.44", "0.47"}},
        PageCase{"C90_105ReinforcedFluidMix",
                 14,
                 4,
                 true,
                 {"90", "3.5", "6.8", "105", "98", "5", "-", "1.63", "55.20", "2.15"}}),
    ::testing::PrintToStringParamName());

// Class index 15 is one past the last class. The characteristic texts stay empty, the design fails
// on its first input, and Fields() gives the empty PageFields instead of partial texts.
TEST(ConcretePageOutsideTable, FailsOnFck) {
  const auto page = concrete::ConcretePage(15, 2, true, '.');
  EXPECT_EQ(page.characteristics, concrete::ConcreteTexts{});
  ASSERT_FALSE(page.design);
  EXPECT_EQ(page.design.failed(), DesignInput::Fck);
  EXPECT_EQ(page.Fields(), concrete::PageFields{});
}

TEST(DesignThreshold, ClassIndexDecidesNotStrength) {
  // Index 9 still uses 1.5 even with the strength of C55/67.
  EXPECT_EQ(Design("55", "2.9", true, 9, '.'), (DesignTexts{"1.5", "36.67", "1.93"}));
  // At index 10, yc = 1.5 / (1.1 - 0.002 * 55) = 1.5 / 0.99, about 1.515. fcd = 55 / 1.515 = 36.30
  // uses the unrounded factor; dividing by the shown 1.52 would give 36.18.
  EXPECT_EQ(Design("55", "2.9", true, 10, '.'), (DesignTexts{"1.52", "36.30", "1.91"}));
}

TEST(DesignThreshold, PlainIgnoresClassIndex) {
  // Plain concrete keeps 1.8 even for indices outside the table, such as -5 and 99: 55 / 1.8 =
  // 30.56 and 2.9 / 1.8 = 1.61.
  for (int index : {-5, 0, 10, 14, 99}) {
    EXPECT_EQ(Design("55", "2.9", false, index, '.'), (DesignTexts{"1.8", "30.56", "1.61"}))
        << index;
  }
}

TEST(DesignValues, SafetyFactorIsSinglePrecision) {
  const auto v = concrete::DesignValuesOf("55", "2.9", true, 10, '.');
  ASSERT_TRUE(v);
  // Exact equality: yc must be the double quotient rounded once to float, not a quotient worked
  // out in float.
  EXPECT_EQ(v->yc, static_cast<float>(1.5 / (1.1 - 0.002 * 55)));
  const auto plain = concrete::DesignValuesOf("8", "0.85", false, 0, '.');
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->yc, 1.8f);
  // fcd is fck divided by the float factor widened to double (1.8f lies slightly below 1.8), then
  // rounded to float.
  EXPECT_EQ(plain->fcd, static_cast<float>(8.0 / static_cast<double>(1.8f)));
}

struct FailureCase {
  const char* name;
  const char* fck;
  const char* fctk;
  char separator;
  DesignInput failed;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class DesignFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(DesignFailure, UnreadableTextGivesNoTexts) {
  const FailureCase& c = GetParam();
  // An unreadable text gives no texts for either member, whichever rule the class index would
  // pick.
  EXPECT_EQ(Design(c.fck, c.fctk, true, 0, c.separator), std::nullopt);
  EXPECT_EQ(Design(c.fck, c.fctk, false, 12, c.separator), std::nullopt);
  EXPECT_EQ(Design(c.fck, c.fctk, true, 0, c.separator).failed(), c.failed);
}

// fck is read first, so BothUnreadable reports Fck. "0.85" under a comma separator fails on fctk
// while "8" is read. 1e39 and -1e39 are valid doubles but exceed the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Texts, DesignFailure,
    ::testing::Values(FailureCase{"EmptyFck", "", "1", '.', DesignInput::Fck},
                      FailureCase{"LetterFck", "abc", "1", '.', DesignInput::Fck},
                      FailureCase{"BothUnreadable", "abc", "", '.', DesignInput::Fck},
                      FailureCase{"EmptyFctk", "8", "", '.', DesignInput::Fctk},
                      FailureCase{"ForeignSeparator", "8", "0.85", ',', DesignInput::Fctk},
                      FailureCase{"BeyondSinglePrecision", "1e39", "1", '.', DesignInput::Fck},
                      FailureCase{"FctkBeyondSinglePrecision", "8", "-1e39", '.',
                                  DesignInput::Fctk}),
    ::testing::PrintToStringParamName());

}  // namespace

namespace {

// The rules of the safety factor cover every class of each member exactly
// once, in class order, so that the design values and the record, which
// both read them, always find one.
TEST(SafetyFactorRules, EachMemberHasOneRuleForEveryClass) {
  for (const bool reinforced : {false, true}) {
    int next = 0;
    for (const concrete::SafetyFactorRule& rule : concrete::kSafetyFactorRules) {
      // Rules of the other member may sit in between and are skipped. Within one member, each rule
      // must start right after the previous rule's last class, so there is neither a gap nor an
      // overlap.
      if (rule.reinforced != reinforced) continue;
      EXPECT_EQ(rule.firstClass, next);
      EXPECT_LE(rule.firstClass, rule.lastClass);
      next = rule.lastClass + 1;
    }
    // After the last rule, next must equal kClassCount, so the rules end exactly at the last
    // class.
    EXPECT_EQ(next, concrete::ConcreteClassTable::kClassCount);
    for (int c = 0; c < concrete::ConcreteClassTable::kClassCount; ++c) {
      // For every class, the rule returned must belong to the asked member and its range must
      // contain that class.
      const concrete::SafetyFactorRule& rule = concrete::SafetyFactorRuleFor(reinforced, c);
      EXPECT_EQ(rule.reinforced, reinforced);
      EXPECT_TRUE(rule.firstClass <= c && c <= rule.lastClass) << c;
    }
  }
  // C50/60 is the last class of 1.5, C55/67 the first of the formula.
  EXPECT_EQ(concrete::SafetyFactorRuleFor(true, 9).form,
            concrete::SafetyFactorRule::Form::Constant);
  EXPECT_EQ(concrete::SafetyFactorRuleFor(true, 10).form,
            concrete::SafetyFactorRule::Form::Quotient);
}

}  // namespace
