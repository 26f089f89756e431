// The calculator's calculation record: each group's inputs, the bar
// table's values, area and mass with the shown texts put in, the totals;
// and the page as a table for a spreadsheet. Expected texts are written
// with a full stop for the decimal separator and checked under both.
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "rebar/bar_table.h"
#include "rebar/calculator.h"
#include "report/page_table.h"
#include "report/record.h"
#include "report_support.h"

namespace {

using report::BarsRecord;
using report::Record;
using report::Value;
using testing_support::Find;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// Texts with a full stop standing for the separator; symbols and words keep
// theirs ("fctk,0.05" is a symbol, never a number).
std::string Sep(const char* text, char sep) { return WithSeparator(text, sep); }

// Builds the page's start state, kGroupCount groups of 3 mm bars (index 0) with count "0" and
// length "1000". It returns a vector rather than an array because BarsRecord also takes seven or
// eight groups further down, while Recalculate needs exactly five.
std::vector<rebar::GroupInput> StartGroups() {
  return std::vector<rebar::GroupInput>(rebar::kGroupCount, {0, "0", "1000"});
}

// Holds one group's typed texts and the record's expected texts, written with a full stop. The
// diameter text shown[0] is never passed through Sep because a listed diameter is a whole number.
// The count, length, values and substitutions are passed through Sep.
struct GroupCase {
  const char* name;
  int diameterIndex;
  const char* count;
  const char* length;
  const char* shown[3];  // diameter, count and length as inputs
  // a and m are the bar table's values with its own digits ("3.84", "7.99"). The results area and
  // mass always carry three decimals ("3.840").
  const char* a;
  const char* m;
  const char* areaSubstitution;
  const char* area;
  const char* massSubstitution;
  const char* mass;
};

// PrintToStringParamName prints each case through this overload, so the generated test names are
// the case names instead of byte dumps.
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class BarsGroupRecord : public testing::TestWithParam<GroupCase> {};

// Only group 1 is set for each separator, and the other groups keep their start values. The test
// checks the input row, the two table values a1 and m1 (with no formula or substitution), the two
// computed values As1 and M1, and the totals.
TEST_P(BarsGroupRecord, BarDataFormulasAndResults) {
  const GroupCase& c = GetParam();
  for (const char sep : kSeparators) {
    SCOPED_TRACE(std::string("separator ") + sep);
    auto groups = StartGroups();
    // Count and length are typed with the separator under test. This matters for cases such as
    // "2.5", which would be unreadable under the other separator.
    groups[0] = {c.diameterIndex, Sep(c.count, sep), Sep(c.length, sep)};
    const Record r = BarsRecord(groups, sep);
    // The input row is the group number, then diameter, count and length as the record reads them.
    // An unreadable count such as "abc" shows as "0", and an empty length shows as "0".
    EXPECT_EQ(r.inputs.rows[0], (std::vector<std::string>{"1", c.shown[0], Sep(c.shown[1], sep),
                                                          Sep(c.shown[2], sep)}));
    // The diameter goes into both table values' descriptions with its unit, e.g. "d = 25 мм".
    const std::string d = std::string("d = ") + c.shown[0] + " мм";
    EXPECT_EQ(Find(r, "a1"), (Value{"a1",
                                    "площадь сечения одного стержня, " + d,
                                    "",
                                    "",
                                    Sep(c.a, sep),
                                    "см2",
                                    "сортамент арматуры",
                                    {}}));
    EXPECT_EQ(Find(r, "m1"), (Value{"m1",
                                    "масса одного метра стержня, " + d,
                                    "",
                                    "",
                                    Sep(c.m, sep),
                                    "кг/м",
                                    "сортамент арматуры",
                                    {}}));
    // The formula "a1 · n1" holds no decimal and is compared as written. M1's formula holds 0.001,
    // so it is passed through Sep.
    EXPECT_EQ(Find(r, "As1"), (Value{"As1",
                                     "площадь сечения стержней группы",
                                     "a1 · n1",
                                     Sep(c.areaSubstitution, sep),
                                     Sep(c.area, sep),
                                     "см2",
                                     "расчёт",
                                     {}}));
    // The 0.001 factor turns millimetres into metres. For example, 0.888 kg/m · 10 bars · 6000 mm
    // · 0.001 = 53.28 kg, shown "53.280".
    EXPECT_EQ(Find(r, "M1"), (Value{"M1",
                                    "масса стержней группы",
                                    Sep("m1 · n1 · l1 · 0.001", sep),
                                    Sep(c.massSubstitution, sep),
                                    Sep(c.mass, sep),
                                    "кг",
                                    "расчёт",
                                    {}}));
    // The other four groups are empty: the totals are group 1's.
    EXPECT_EQ(Find(r, "As").result, Sep(c.area, sep));
    // The start groups have count 0, so group 1's texts are also the totals' texts.
    EXPECT_EQ(Find(r, "M").result, Sep(c.mass, sep));
  }
}

// The worked cases are as follows. A 20 mm bar, pasted count 2.5: 3.142 · 2.5 = 7.855 and 2.466 ·
// 2.5 · 1000 · 0.001 = 6.165. A 36 mm bar gives a five-digit table value, 10.179. An unreadable
// count and an empty length both become 0 in the substitutions.
INSTANTIATE_TEST_SUITE_P(Groups, BarsGroupRecord,
                         testing::Values(GroupCase{"OneBar25",
                                                   12,
                                                   "1",
                                                   "1000",
                                                   {"25", "1", "1000"},
                                                   "4.909",
                                                   "3.84",
                                                   "4.909 · 1",
                                                   "4.909",
                                                   "3.84 · 1 · 1000 · 0.001",
                                                   "3.840"},
                                         GroupCase{"OneBar3",
                                                   0,
                                                   "1",
                                                   "1000",
                                                   {"3", "1", "1000"},
                                                   "0.071",
                                                   "0.052",
                                                   "0.071 · 1",
                                                   "0.071",
                                                   "0.052 · 1 · 1000 · 0.001",
                                                   "0.052"},
                                         GroupCase{"TenBars12Of6Metres",
                                                   6,
                                                   "10",
                                                   "6000",
                                                   {"12", "10", "6000"},
                                                   "1.131",
                                                   "0.888",
                                                   "1.131 · 10",
                                                   "11.310",
                                                   "0.888 · 10 · 6000 · 0.001",
                                                   "53.280"},
                                         GroupCase{"FiveDigitBarTableValue",
                                                   15,
                                                   "1",
                                                   "1000",
                                                   {"36", "1", "1000"},
                                                   "10.179",
                                                   "7.99",
                                                   "10.179 · 1",
                                                   "10.179",
                                                   "7.99 · 1 · 1000 · 0.001",
                                                   "7.990"},
                                         GroupCase{"PastedFractionalCount",
                                                   10,
                                                   "2.5",
                                                   "1000",
                                                   {"20", "2.5", "1000"},
                                                   "3.142",
                                                   "2.466",
                                                   "3.142 · 2.5",
                                                   "7.855",
                                                   "2.466 · 2.5 · 1000 · 0.001",
                                                   "6.165"},
                                         GroupCase{"UnreadableCountIsZero",
                                                   12,
                                                   "abc",
                                                   "1000",
                                                   {"25", "0", "1000"},
                                                   "4.909",
                                                   "3.84",
                                                   "4.909 · 0",
                                                   "0.000",
                                                   "3.84 · 0 · 1000 · 0.001",
                                                   "0.000"},
                                         GroupCase{"EmptyLengthIsZero",
                                                   12,
                                                   "1",
                                                   "",
                                                   {"25", "1", "0"},
                                                   "4.909",
                                                   "3.84",
                                                   "4.909 · 1",
                                                   "4.909",
                                                   "3.84 · 1 · 0 · 0.001",
                                                   "0.000"}),
                         testing::PrintToStringParamName());

// In the start state the record has a fixed title, subject and a four-column input header, and
// five rows. There are four values per group and then the two totals, 22 in all. Nothing is
// rounded, so there are no notes.
TEST(BarsRecordTest, StartStateListsFiveGroupsAndSumsThem) {
  for (const char sep : kSeparators) {
    const Record r = BarsRecord(StartGroups(), sep);
    EXPECT_EQ(r.title, "Арматурный калькулятор");
    EXPECT_EQ(r.subject, "Арматура");
    EXPECT_EQ(r.inputs.header, (std::vector<std::string>{"Группа", "d, мм", "n", "l, мм"}));
    ASSERT_EQ(r.inputs.rows.size(), 5u);
    EXPECT_EQ(r.inputs.rows[4], (std::vector<std::string>{"5", "3", "0", "1000"}));
    // a, m, As, M for each group, then the two totals.
    ASSERT_EQ(r.values.size(), 5u * 4 + 2);
    // The zero text depends on the separator, so it is built once per loop pass.
    const std::string zero = Sep("0.000", sep);
    // The twenty per-group values come first, so the area total sits at index 20 and the mass
    // total at index 21.
    const Value& as = r.values[20];
    EXPECT_EQ(as.symbol, "As");
    EXPECT_EQ(as.description, "общая площадь сечения");
    EXPECT_EQ(as.formula, "As1 + As2 + As3 + As4 + As5");
    // With five groups, the substitution writes every group's shown result joined by " + ". With
    // seven groups further down it is elided with "…".
    EXPECT_EQ(as.substitution, zero + " + " + zero + " + " + zero + " + " + zero + " + " + zero);
    EXPECT_EQ(as.result, zero);
    EXPECT_EQ(as.source, "сумма по группам");
    const Value& m = r.values[21];
    EXPECT_EQ(m.symbol, "M");
    EXPECT_EQ(m.formula, "M1 + M2 + M3 + M4 + M5");
    EXPECT_EQ(m.unit, "кг");
    EXPECT_TRUE(r.notes.empty());
  }
}

// The mark on a total depends on whether a group's shown text differs from the value that was
// summed.
TEST(BarsRecordTest, TotalOfRoundedGroupTextsIsMarked) {
  // 0.052 kg/m x 1.234 m = 0.064168 kg, shown as 0.064: the total is summed
  // from the unrounded mass, so its substitution is marked.
  auto groups = StartGroups();
  // 0.052 kg/m · 1 · 1234 mm · 0.001 = 0.064168 kg, which shows as "0.064". Group 2, a 25 mm bar,
  // gives exactly 4.909 and 3.840.
  groups[0] = {0, "1", "1234"};
  groups[1] = {12, "1", "1000"};
  for (const char sep : kSeparators) {
    const Record r = BarsRecord(groups, sep);
    EXPECT_EQ(Find(r, "M1").result, Sep("0.064", sep));
    EXPECT_EQ(Find(r, "M").substitution, Sep("0.064 + 3.840 + 0.000 + 0.000 + 0.000", sep));
    EXPECT_EQ(Find(r, "M").rounded, std::vector<std::string>{"M1"});
    EXPECT_TRUE(Find(r, "As").rounded.empty());  // 0.071 and 4.909 are exact
    // Exactly one note is expected, and it names the rounded term M1.
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_NE(r.notes[0].find("M1"), std::string::npos);
  }
}

// The input row keeps the typed texts "07" and "0333", while the substitutions show the numbers
// read from them, 7 and 333.
TEST(BarsRecordTest, NumbersGoInAsReadAndExactProductsAreNotMarked) {
  // A count typed "07" is the number 7; "0333" is 333. 1,131 x 3 = 3,393 is
  // exact although 1.131f x 3 is not the float nearest 3.393; 0,052 x 7 x 333
  // x 0,001 = 0,121212 is shown rounded as 0,121.
  std::vector<rebar::GroupInput> groups{{0, "07", "0333"}, {6, "3", "1000"}};
  for (const char sep : kSeparators) {
    const Record r = BarsRecord(groups, sep);
    EXPECT_EQ(r.inputs.rows[0], (std::vector<std::string>{"1", "3", "07", "0333"}));
    EXPECT_EQ(Find(r, "As1").substitution, Sep("0.071 · 7", sep));
    EXPECT_EQ(Find(r, "M1").substitution, Sep("0.052 · 7 · 333 · 0.001", sep));
    // The separator is inserted directly here, giving "1,131 · 3" or "1.131 · 3". This checks that
    // the table value's digits follow the separator under test.
    EXPECT_EQ(Find(r, "As2").substitution, "1" + std::string(1, sep) + "131 · 3");
    EXPECT_TRUE(Find(r, "As").rounded.empty());
    EXPECT_EQ(Find(r, "M").rounded, std::vector<std::string>{"M1"});
  }
  // Pasted texts go in as the numbers they are: "+2,50" is 2,5 and "1e3" 1000.
  const Record pasted = BarsRecord(std::vector<rebar::GroupInput>{{12, "+2,50", "1e3"}}, ',');
  EXPECT_EQ(Find(pasted, "M1").substitution, "3,84 · 2,5 · 1000 · 0,001");
}

// With eight groups, the total's formula is elided to its first and last terms.
TEST(BarsRecordTest, ALongScheduleNamesFiveRoundedTermsAndCountsTheRest) {
  // Eight groups of one 3 mm bar 1234 mm long: 0,064168 kg each, shown 0,064.
  const std::vector<rebar::GroupInput> groups(8, {0, "1", "1234"});
  const Record r = BarsRecord(groups, ',');
  EXPECT_EQ(Find(r, "M").formula, "M1 + … + M8");
  // Only the first five rounded terms are named. The note counts the remaining three.
  EXPECT_EQ(Find(r, "M").rounded, (std::vector<std::string>{"M1", "M2", "M3", "M4", "M5"}));
  // 8 · 0.064168 = 0.513344, summed from the unrounded masses and shown with three decimals.
  // Adding the eight shown texts would give 0.512.
  EXPECT_EQ(Find(r, "M").result, "0,513");  // 8 x 0,064168 exactly summed
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("округлены: M1, M2, M3, M4, M5 и ещё 3."), std::string::npos)
      << r.notes[0];
}

// Passing marks adds a "Марка" column after the group number. A group whose mark is empty gets an
// empty cell.
TEST(BarsRecordTest, AnyNumberOfGroupsWithMarks) {
  std::vector<rebar::GroupInput> groups(7, {12, "1", "1000"});
  std::vector<std::string> marks(7);
  marks[2] = "К3";
  const Record r = BarsRecord(groups, '.', marks);
  EXPECT_EQ(r.inputs.header, (std::vector<std::string>{"Группа", "Марка", "d, мм", "n", "l, мм"}));
  EXPECT_EQ(r.inputs.rows[2], (std::vector<std::string>{"3", "К3", "25", "1", "1000"}));
  EXPECT_EQ(r.inputs.rows[6], (std::vector<std::string>{"7", "", "25", "1", "1000"}));
  EXPECT_EQ(Find(r, "As").formula, "As1 + … + As7");
  EXPECT_EQ(Find(r, "As").substitution, "4.909 + … + 4.909");
  // 7 · 4.909 = 34.363 and 7 · 3.84 = 26.88, summed over any number of groups.
  EXPECT_EQ(Find(r, "As").result, "34.363");  // 7 x 4.909
  EXPECT_EQ(Find(r, "M").result, "26.880");   // 7 x 3.84

  // A marks list whose length differs from the group count, here 2 against 7, is refused with
  // invalid_argument.
  EXPECT_THROW(BarsRecord(groups, '.', std::vector<std::string>(2)), std::invalid_argument);
}

// Index 23 is one past the last listed diameter, 80 mm at index 22. The record and the spreadsheet
// table both refuse it with out_of_range, the same way BarTable::Row does.
TEST(BarsRecordTest, RefusesDiameterOutsideTheTable) {
  auto groups = StartGroups();
  groups[3].diameterIndex = 23;
  EXPECT_THROW(BarsRecord(groups, ','), std::out_of_range);
  EXPECT_THROW(report::BarsTable(groups, ','), std::out_of_range);
}

// The bar table's values are written back exactly as the table gives them,
// and read back to the very constants the calculator uses.
TEST(BarsRecordTest, BarTableValuesAsTheTableWritesThem) {
  // Each tuple holds a row index, the area text and the mass text as the table writes them. Some
  // mass texts have only two decimals ("15.41", "39.46"), and these must come back unpadded.
  const std::vector<std::tuple<int, const char*, const char*>> rows{{0, "0.071", "0.052"},
                                                                    {4, "0.503", "0.395"},
                                                                    {16, "12.566", "9.865"},
                                                                    {18, "19.635", "15.41"},
                                                                    {22, "50.27", "39.46"}};
  for (const auto& [index, area, mass] : rows) {
    const std::vector<rebar::GroupInput> group{{index, "1", "1000"}};
    // Only the comma separator is checked here. Sep swaps the expected texts' full stop for it.
    const Record r = BarsRecord(group, ',');
    EXPECT_EQ(Find(r, "a1").result, Sep(area, ',')) << index;
    EXPECT_EQ(Find(r, "m1").result, Sep(mass, ',')) << index;
  }
}

// Group 3 has an unreadable count "x", and groups 2, 4 and 5 have count 0. So only group 1 feeds
// the total.
TEST(PageTableTest, BarsColumnsWithUnitsGroupsAndTotal) {
  auto groups = StartGroups();
  groups[0] = {12, "1", "1000"};
  groups[2] = {0, "x", "1000"};
  const report::Table t = report::BarsTable(groups, ',');
  // The header joins each caption with its unit, e.g. "Диаметр, мм". The count column has no unit
  // and keeps its bare caption.
  EXPECT_EQ(t.header, (std::vector<std::string>{"Диаметр, мм", "Кол-во", "Длина, мм",
                                                "Площадь, см2", "Масса, кг"}));
  // There are five group rows and then one total row, "Всего", whose count and length cells are
  // empty.
  ASSERT_EQ(t.rows.size(), 6u);
  EXPECT_EQ(t.rows[0], (std::vector<std::string>{"25", "1", "1000", "4,909", "3,840"}));
  EXPECT_EQ(t.rows[2], (std::vector<std::string>{"3", "0", "1000", "0,000", "0,000"}));
  EXPECT_EQ(t.rows[5], (std::vector<std::string>{"Всего", "", "", "4,909", "3,840"}));
}

// The record's and the table's group texts are the calculator's own: the
// same five groups give the texts of rebar::Recalculate.
TEST(PageTableTest, GroupTextsAreTheRecalculations) {
  // The two states cover the edge cases: an empty count, a count and length of 99999, a fractional
  // count "2,5", and an exponent count "1e3". Each is compared under the comma separator.
  const std::vector<std::array<rebar::GroupInput, rebar::kGroupCount>> states{
      {{{12, "1", "1000"}, {0, "1", "625"}, {22, "10", "12000"}, {6, "3", "1234"}, {9, "", "5"}}},
      {{{21, "99999", "99999"}, {3, "7", "1"}, {1, "0", "0"}, {5, "2,5", "100"}, {8, "1e3", "1"}}},
  };
  for (const auto& in : states) {
    const rebar::Recalculation shown = rebar::Recalculate(in, ',');
    const report::Table t = report::BarsTable(in, ',');
    const Record r = BarsRecord(in, ',');
    for (std::size_t i = 0; i < in.size(); ++i) {
      const auto& g = shown.groups[i];
      // A table row starts with the bar table's diameter text for the group's index, followed by
      // Recalculate's four texts for that group.
      EXPECT_EQ(t.rows[i],
                (std::vector<std::string>{rebar::BarTable::Row(in[i].diameterIndex).diameter,
                                          g.count, g.length, g.area, g.mass}));
      EXPECT_EQ(Find(r, "As" + std::to_string(i + 1)).result, g.area);
      EXPECT_EQ(Find(r, "M" + std::to_string(i + 1)).result, g.mass);
    }
    // The record's totals must equal the calculator's single-precision totals for these five
    // groups.
    EXPECT_EQ(Find(r, "As").result, shown.totalArea);
    EXPECT_EQ(Find(r, "M").result, shown.totalMass);
  }
}

}  // namespace
