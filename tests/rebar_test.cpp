// The bar table and the five-group recalculation, texts in and texts out.
#include <gtest/gtest.h>

#include <string>

#include "rebar/bar_table.h"
#include "rebar/calculator.h"
#include "separators.h"

namespace {

using rebar::BarTable;
using rebar::GroupInput;
using rebar::Recalculate;
using rebar::Recalculation;
using testing_support::kSeparators;
using testing_support::WithSeparator;

using Groups = std::array<GroupInput, rebar::kGroupCount>;

// The page at start: diameter 3 mm, count 0, length 1000 in every group.
Groups StartGroups() {
  Groups g;
  for (auto& group : g) group = {0, "0", "1000"};
  return g;
}

TEST(BarTableTest, DiametersInListOrder) {
  EXPECT_EQ(BarTable::DiameterTexts(),
            (std::vector<std::string>{"3",  "4",  "5",  "6",  "8",  "10", "12", "14",
                                      "16", "18", "20", "22", "25", "28", "32", "36",
                                      "40", "45", "50", "55", "60", "70", "80"}));
}

TEST(BarTableTest, RowsHoldSinglePrecisionConstants) {
  EXPECT_EQ(BarTable::Row(0).area, 0.071f);
  EXPECT_EQ(BarTable::Row(0).massPerMetre, 0.052f);
  EXPECT_EQ(BarTable::Row(12).area, 4.909f);
  EXPECT_EQ(BarTable::Row(12).massPerMetre, 3.84f);
  EXPECT_EQ(BarTable::Row(22).area, 50.27f);
  EXPECT_EQ(BarTable::Row(22).massPerMetre, 39.46f);
}

TEST(BarTableTest, AreasGrowWithDiameterAndMatchTheNominalCircle) {
  const auto& rows = BarTable::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double d = std::stod(rows[i].diameter) / 10.0;  // cm
    // Published to about three decimals, from 55 mm on to two; a mistyped
    // digit would be far outside this.
    const double half_unit = rows[i].area < 20 ? 0.001 : 0.005;
    EXPECT_NEAR(rows[i].area, 3.14159265358979 * d * d / 4, half_unit + 1e-6) << i;
    if (i > 0) {
      EXPECT_GT(rows[i].area, rows[i - 1].area) << i;
      EXPECT_GT(rows[i].massPerMetre, rows[i - 1].massPerMetre) << i;
    }
  }
}

// One group in front, the other four at their start values; the expected
// texts of group 1 and the totals, full stop for the separator.
struct GroupCase {
  const char* name;
  int diameterIndex;
  const char* count;
  const char* length;
  const char* shownCount;
  const char* shownLength;
  const char* area;
  const char* mass;
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class OneGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(OneGroupTest, ShowsGroupAndTotals) {
  const GroupCase& c = GetParam();
  for (char sep : kSeparators) {
    SCOPED_TRACE(std::string("separator ") + sep);
    Groups in = StartGroups();
    in[0] = {c.diameterIndex, WithSeparator(c.count, sep), WithSeparator(c.length, sep)};
    const Recalculation out = Recalculate(in, sep);
    EXPECT_EQ(out.groups[0].count, WithSeparator(c.shownCount, sep));
    EXPECT_EQ(out.groups[0].length, WithSeparator(c.shownLength, sep));
    EXPECT_EQ(out.groups[0].area, WithSeparator(c.area, sep));
    EXPECT_EQ(out.groups[0].mass, WithSeparator(c.mass, sep));
    EXPECT_EQ(out.totalArea, WithSeparator(c.area, sep));
    EXPECT_EQ(out.totalMass, WithSeparator(c.mass, sep));
    for (std::size_t i = 1; i < out.groups.size(); ++i) {
      EXPECT_EQ(out.groups[i], (rebar::GroupTexts{"0", "1000", WithSeparator("0.000", sep),
                                                  WithSeparator("0.000", sep)}));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, OneGroupTest,
    ::testing::Values(
        GroupCase{"StartState", 0, "0", "1000", "0", "1000", "0.000", "0.000"},
        GroupCase{"OneThinBar", 0, "1", "1000", "1", "1000", "0.071", "0.052"},
        GroupCase{"OneBar25FilledZero", 12, "1", "1000", "1", "1000", "4.909", "3.840"},
        GroupCase{"FractionalCount", 12, "2.5", "1000", "2.5", "1000", "12.273", "9.600"},
        GroupCase{"FractionalLength", 12, "1", "2.5", "1", "2.5", "4.909", "0.010"},
        GroupCase{"FiveWholeDigitsArea", 6, "12345", "0", "12345", "0", "13962.200", "0.000"},
        GroupCase{"FiveWholeDigitsMassTieRoundsUp", 13, "3", "1234567", "3", "1234567", "18.474",
                  "17888.880"},
        GroupCase{"SixWholeDigits", 6, "123456", "0", "123456", "0", "139628.700", "0.000"},
        GroupCase{"SevenWholeDigits", 6, "1234567", "0", "1234567", "0", "1396295.000", "0.000"},
        GroupCase{"TenMillionsInExponentForm", 22, "200000", "0", "200000", "0", "1.0054E7",
                  "0.000"},
        // 0.052 kg/m x 0.625 m = 0.0325 kg: the stored values' exact product
        // lies just above the midpoint of two floats; formed in plain doubles
        // it would fall below and show 0.032.
        GroupCase{"MassAtDecimalTie625", 0, "1", "625", "1", "625", "0.071", "0.033"},
        GroupCase{"MassAtDecimalTie1125", 0, "1", "1125", "1", "1125", "0.071", "0.059"},
        // Read straight to the nearest float: 16777217 lies midway between
        // the floats 16777216 and 16777218, and the text is a hair above.
        GroupCase{"CountAboveFloatMidpoint", 0, "16777217.000000001", "0", "16777217.000000001",
                  "0", "1191183.000", "0.000"},
        GroupCase{"CountOnFloatMidpointToEven", 0, "16777217", "0", "16777217", "0", "1191182.000",
                  "0.000"},
        GroupCase{"LengthAboveFloatMidpoint", 12, "1", "16777217.000000001", "1",
                  "16777217.000000001", "4.909", "64424.520"},
        // Just below the midpoint between the largest float and 2^128.
        GroupCase{"CountRoundingToLargestFloat", 0, "340282356779733661637539395458142568447.9",
                  "0", "340282356779733661637539395458142568447.9", "0", "2.416005E37", "0.000"},
        GroupCase{"NegativePastedCount", 12, "-1", "1000", "-1", "1000", "-4.909", "-3.840"},
        GroupCase{"OverflowShowsInfinity", 22, "1e38", "1000", "1e38", "1000", "INF", "INF"}),
    ::testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(
    Resets, OneGroupTest,
    ::testing::Values(
        GroupCase{"EmptyCount", 12, "", "1000", "0", "1000", "0.000", "0.000"},
        GroupCase{"SpacesCount", 12, "   ", "1000", "0", "1000", "0.000", "0.000"},
        GroupCase{"LetterCount", 12, "7a", "1000", "0", "1000", "0.000", "0.000"},
        GroupCase{"CountBeyondSingle", 12, "1e39", "1000", "0", "1000", "0.000", "0.000"},
        // Midway between the largest float and 2^128: the tie goes to 2^128.
        GroupCase{"CountAtOverflowMidpoint", 12, "340282356779733661637539395458142568448", "1000",
                  "0", "1000", "0.000", "0.000"},
        GroupCase{"BadLengthKeepsCount", 12, "2", "x", "2", "0", "9.818", "0.000"},
        GroupCase{"EmptyLength", 12, "1", "", "1", "0", "4.909", "0.000"},
        GroupCase{"BothBad", 12, "-", "+", "0", "0", "0.000", "0.000"},
        GroupCase{"SpacesAroundAreKept", 12, " 1 ", " 1000 ", " 1 ", " 1000 ", "4.909", "3.840"}),
    ::testing::PrintToStringParamName());

TEST(RecalculateSeparators, ForeignSeparatorIsUnreadable) {
  Groups in = StartGroups();
  in[0] = {12, "2,5", "1000"};
  EXPECT_EQ(Recalculate(in, '.').groups[0].count, "0");
  in[0] = {12, "2.5", "1000"};
  const Recalculation out = Recalculate(in, ',');
  EXPECT_EQ(out.groups[0].count, "0");
  EXPECT_EQ(out.totalArea, "0,000");
}

TEST(RecalculateTotals, SumAllFiveGroupsInSinglePrecision) {
  Groups in;
  in[0] = {0, "1", "1000"};   // 0.071 / 0.052
  in[1] = {12, "2", "1000"};  // 9.818 / 7.680
  in[2] = {22, "1", "500"};   // 50.270 / 19.730
  in[3] = {5, "10", "1000"};  // 7.850 / 6.170
  in[4] = {8, "3", "2000"};   // 6.033 / 9.468
  for (char sep : kSeparators) {
    const Recalculation out = Recalculate(in, sep);
    EXPECT_EQ(out.groups[1].area, WithSeparator("9.818", sep));
    EXPECT_EQ(out.groups[1].mass, WithSeparator("7.680", sep));
    EXPECT_EQ(out.groups[2].mass, WithSeparator("19.730", sep));
    EXPECT_EQ(out.groups[4].mass, WithSeparator("9.468", sep));
    EXPECT_EQ(out.totalArea, WithSeparator("74.042", sep));
    EXPECT_EQ(out.totalMass, WithSeparator("43.100", sep));
  }
}

TEST(RecalculateTotals, OppositeInfinitiesGiveNotANumber) {
  Groups in = StartGroups();
  in[0] = {22, "1e38", "1000"};
  in[1] = {22, "-1e38", "1000"};
  const Recalculation out = Recalculate(in, '.');
  EXPECT_EQ(out.groups[0].area, "INF");
  EXPECT_EQ(out.groups[1].area, "-INF");
  EXPECT_EQ(out.totalArea, "NAN");
  EXPECT_EQ(out.totalMass, "NAN");
}

TEST(RecalculateTotals, FiniteResultsOverflowingTheTotal) {
  Groups in = StartGroups();
  in[0] = {22, "6e36", "0"};  // 50.27 x 6e36 = 3.0e38, finite
  in[1] = {22, "6e36", "0"};
  const Recalculation out = Recalculate(in, '.');
  EXPECT_EQ(out.groups[0].area, "3.0162E38");
  EXPECT_EQ(out.totalArea, "INF");
}

// Up to five groups the totals are the window's, each sum stored in single
// precision; beyond five they are the exact sums of the groups' values,
// rounded once. The values below are floats chosen (with an exact model)
// where the two rules give different texts.
TEST(TotalsRule, FiveGroupsAreSummedAsThePageSumsThem) {
  rebar::Totals t;
  for (const float area : {0.71f, 35189.0f, 100.54f, 174860.0f, 214.2f}) t.Add({area, 0.0f});
  EXPECT_EQ(t.AreaText('.'), "210364.500");  // exactly, 210364.4499...
  EXPECT_EQ(t.MassText(','), "0,000");
}

TEST(TotalsRule, SixGroupsAreSummedExactly) {
  rebar::Totals t;
  for (const float area : {24.98f, 40716.0f, 166.906f, 9.94f, 362.21f, 166.906f}) {
    t.Add({area, area});
  }
  EXPECT_EQ(t.Count(), 6u);
  EXPECT_EQ(t.AreaText('.'), "41446.940");  // a single-precision running sum gives 41446.950
  EXPECT_EQ(t.MassText(','), "41446,940");
  // A part of these six (one diameter's sums) follows the rule of the whole.
  rebar::Totals part;
  part.Add({24.98f, 0.0f});
  EXPECT_EQ(part.AreaText('.', 6), "24.980");
}

TEST(TotalsRule, AMillionBarsOf12mmLoseNothing) {
  // One 12 mm bar, 1000 mm long, a million times: 1.131 cm2 and 0.888 kg
  // each; a single-precision running sum would give 1125849 and 879372.1.
  const rebar::GroupValues one = rebar::GroupOf(BarTable::Row(6), 1.0f, 1000.0f);
  rebar::Totals t;
  for (int i = 0; i < 1000000; ++i) t.Add(one);
  EXPECT_EQ(t.AreaText(','), "1131000,000");
  EXPECT_EQ(t.MassText(','), "888000,000");
}

}  // namespace

namespace {

TEST(BarTableTest, IndexOutsideTheTableIsRefused) {
  EXPECT_THROW(rebar::BarTable::Row(-1), std::out_of_range);
  EXPECT_THROW(rebar::BarTable::Row(rebar::BarTable::kRowCount), std::out_of_range);
  EXPECT_EQ(rebar::BarTable::Row(rebar::BarTable::kRowCount - 1).diameter, std::string("80"));
  std::array<rebar::GroupInput, rebar::kGroupCount> groups{};
  for (auto& g : groups) g = {0, "1", "1000"};
  groups[4].diameterIndex = 23;
  EXPECT_THROW(rebar::Recalculate(groups, '.'), std::out_of_range);
}

struct IndexCase {
  const char* name;
  const char* diameter;
  std::optional<int> index;
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

class DiameterIndexTest : public testing::TestWithParam<IndexCase> {};

TEST_P(DiameterIndexTest, FindsListedDiametersOnly) {
  EXPECT_EQ(rebar::BarTable::IndexOf(GetParam().diameter), GetParam().index);
}

TEST(DiameterIndexTest, EveryListedDiameterAndNoOtherNumber) {
  const auto& rows = rebar::BarTable::Rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rebar::BarTable::IndexOf(rows[i].diameter), static_cast<int>(i)) << rows[i].diameter;
  }
  int found = 0;
  for (int mm = 0; mm < 1000; ++mm) found += rebar::BarTable::IndexOf(std::to_string(mm)) ? 1 : 0;
  EXPECT_EQ(found, rebar::BarTable::kRowCount);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DiameterIndexTest,
    testing::Values(IndexCase{"First", "3", 0}, IndexCase{"TwentyFive", "25", 12},
                    IndexCase{"Last", "80", 22}, IndexCase{"NotListed", "26", std::nullopt},
                    IndexCase{"LeadingZero", "025", std::nullopt},
                    IndexCase{"Space", " 25", std::nullopt}, IndexCase{"Empty", "", std::nullopt},
                    IndexCase{"Unit", "25mm", std::nullopt}, IndexCase{"Zero", "0", std::nullopt},
                    IndexCase{"LeadingZeroOfOneDigit", "03", std::nullopt},
                    IndexCase{"Sign", "+8", std::nullopt},
                    IndexCase{"TrailingSpace", "8 ", std::nullopt},
                    IndexCase{"OneMillimetre", "1", std::nullopt},
                    IndexCase{"TenTimesTheLargest", "800", std::nullopt},
                    IndexCase{"Fraction", "2.5", std::nullopt}),
    testing::PrintToStringParamName());

// ResultText is the page's text of a result: 3 decimals, at most 7 digits.
TEST(ResultTextTest, ThreeDecimalsSevenDigits) {
  EXPECT_EQ(rebar::ResultText(0.0f, ','), "0,000");
  EXPECT_EQ(rebar::ResultText(3.84f, '.'), "3.840");
  EXPECT_EQ(rebar::ResultText(12345.678f, '.'), "12345.680");
  EXPECT_EQ(rebar::ResultText(1e7f, '.'), "1E7");
}

}  // namespace
