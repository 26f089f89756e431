// The concrete page's calculation record: its selections, the class table's
// values, the safety factor by its rule and the design strengths with the
// shown texts put in, and the note on rounded substitutions; and the page
// as a table for a spreadsheet. Expected texts are written with a full stop
// for the decimal separator and checked under both.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "concrete/page_fields.h"
#include "report/page_table.h"
#include "report/record.h"
#include "report_support.h"

namespace {

using report::ConcreteRecord;
using report::Record;
using report::Value;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// Texts with a full stop standing for the separator; symbols and words keep
// theirs ("fctk,0.05" is a symbol, never a number).
std::string Sep(const char* text, char sep) { return WithSeparator(text, sep); }

// Source cited by each of the seven class-table characteristics; the characteristics test compares
// it whole.
constexpr const char* kTable = "СНБ 5.03.01, табл. 6.1, 6.2";

// One case per class and kind of construction, holding the expected γc, fcd and fctd texts written
// with a full stop; Sep converts them for each separator. An empty ycSubstitution means γc is a
// plain constant with nothing put in.
struct DesignCase {
  const char* name;
  int classIndex;
  bool reinforced;
  const char* ycFormula;
  const char* ycSubstitution;
  const char* yc;
  const char* ycSource;
  const char* fcdSubstitution;
  const char* fcd;
  const char* fctdSubstitution;
  const char* fctd;
  bool ycRounded;  // γc shown rounded: the design lines are marked, with a note
};

// PrintToStringParamName builds each test's name from this, so the case names must be unique
// identifiers.
void PrintTo(const DesignCase& c, std::ostream* os) { *os << c.name; }

class ConcreteDesignRecord : public testing::TestWithParam<DesignCase> {};

TEST_P(ConcreteDesignRecord, FormulaSubstitutionResultAndSource) {
  const DesignCase& c = GetParam();
  for (const char sep : kSeparators) {
    SCOPED_TRACE(std::string("separator ") + sep);
    // Grade index 2 throughout. The record holds ten values, and the three checked here are
    // reached through the concrete::kYc, kFcd and kFctd indexes.
    const Record r = ConcreteRecord(c.classIndex, 2, c.reinforced, sep);
    ASSERT_EQ(r.values.size(), 10u);
    const Value& yc = r.values[concrete::kYc];
    EXPECT_EQ(yc.symbol, "γc");
    EXPECT_EQ(yc.formula, Sep(c.ycFormula, sep));
    EXPECT_EQ(yc.substitution, Sep(c.ycSubstitution, sep));
    EXPECT_EQ(yc.result, Sep(c.yc, sep));
    EXPECT_EQ(yc.unit, "");
    EXPECT_EQ(yc.source, c.ycSource);
    // γc itself never carries the mark. Only the lines that substitute it (fcd, fctd) list "γc" in
    // rounded, and only when the shown γc is rounded.
    EXPECT_TRUE(yc.rounded.empty());

    // Worked example for C55/67: γc = 1.5 / (1.1 − 0.11) = 1.5151…, shown as 1.52. fcd comes from
    // the unrounded value, 55 · 0.99 / 1.5 = 36.30, while 55 / 1.52 would give 36.18. The shown
    // substitution does not reproduce the result, so both design lines are marked.
    const std::vector<std::string> rounded =
        c.ycRounded ? std::vector<std::string>{"γc"} : std::vector<std::string>{};
    const Value& fcd = r.values[concrete::kFcd];
    EXPECT_EQ(fcd.symbol, "fcd");
    EXPECT_EQ(fcd.formula, "fck / γc");
    EXPECT_EQ(fcd.substitution, Sep(c.fcdSubstitution, sep));
    EXPECT_EQ(fcd.result, Sep(c.fcd, sep));
    EXPECT_EQ(fcd.unit, "МПа");
    EXPECT_EQ(fcd.rounded, rounded);
    const Value& fctd = r.values[concrete::kFctd];
    EXPECT_EQ(fctd.symbol, "fctd");
    EXPECT_EQ(fctd.formula, "fctk,0.05 / γc");
    EXPECT_EQ(fctd.substitution, Sep(c.fctdSubstitution, sep));
    EXPECT_EQ(fctd.result, Sep(c.fctd, sep));
    EXPECT_EQ(fctd.rounded, rounded);

    // There is exactly one note when γc was rounded and none otherwise, and it begins with the
    // same "* " mark the substitutions carry.
    ASSERT_EQ(r.notes.size(), c.ycRounded ? 1u : 0u);
    if (c.ycRounded) {
      EXPECT_TRUE(r.notes[0].starts_with("* ")) << r.notes[0];
      EXPECT_NE(r.notes[0].find("γc"), std::string::npos) << r.notes[0];
      // The note tells, and shows no number of its own.
      EXPECT_EQ(r.notes[0].find_first_of("0123456789"), std::string::npos) << r.notes[0];
    }
  }
}

// Rule texts shown as γc's source: a class range with the constant 1.5, the range from C55/67
// using the kHighYc formula, and unreinforced concrete with 1.8.
constexpr const char* kLowRule = "железобетонные конструкции, C8/10 – C50/60";
constexpr const char* kHighRule = "железобетонные конструкции, C55/67 – C90/105";
constexpr const char* kPlainRule = "бетонные конструкции";
constexpr const char* kHighYc = "1.5 / (1.1 − 0.002 · fck)";

INSTANTIATE_TEST_SUITE_P(
    Classes, ConcreteDesignRecord,
    testing::Values(DesignCase{"ReinforcedC8", 0, true, "1.5", "", "1.5", kLowRule, "8 / 1.5",
                               "5.33", "0.85 / 1.5", "0.57", false},
                    DesignCase{"PlainC8", 0, false, "1.8", "", "1.8", kPlainRule, "8 / 1.8", "4.44",
                               "0.85 / 1.8", "0.47", false},
                    DesignCase{"ReinforcedC12TwoDecimals", 1, true, "1.5", "", "1.5", kLowRule,
                               "12 / 1.5", "8.00", "1.1 / 1.5", "0.73", false},
                    DesignCase{"ReinforcedC50LastOfLowRule", 9, true, "1.5", "", "1.5", kLowRule,
                               "50 / 1.5", "33.33", "2.9 / 1.5", "1.93", false},
                    DesignCase{"ReinforcedC55FirstOfFormula", 10, true, kHighYc,
                               "1.5 / (1.1 − 0.002 · 55)", "1.52", kHighRule, "55 / 1.52", "36.30",
                               "2.9 / 1.52", "1.91", true},
                    DesignCase{"ReinforcedC80NoTrailingZero", 13, true, kHighYc,
                               "1.5 / (1.1 − 0.002 · 80)", "1.6", kHighRule, "80 / 1.6", "50.13",
                               "3.4 / 1.6", "2.13", true},
                    DesignCase{"PlainC55IgnoresClass", 10, false, "1.8", "", "1.8", kPlainRule,
                               "55 / 1.8", "30.56", "2.9 / 1.8", "1.61", false}),
    testing::PrintToStringParamName());

// Class 4 (C25/30), grade 2. The first seven values are the class-table characteristics in the
// order of concrete::kPageFields, each with that field's hint as its description and no formula or
// substitution; only Ecm is in ГПа.
TEST(ConcreteRecordTest, CharacteristicsCiteTheClassTableWithTheFieldsHints) {
  // C25/30, grade "П1, П2": table row 4.
  const std::vector<std::pair<const char*, const char*>> expected{
      {"fck", "25"}, {"fctk,0.05", "1.8"}, {"fctk,0.95", "3.3"}, {"fcG,cube", "30"},
      {"fcm", "33"}, {"fctm", "2.6"},      {"Ecm", "35"}};
  for (const char sep : kSeparators) {
    const Record r = ConcreteRecord(4, 2, true, sep);
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Value& v = r.values[i];
      EXPECT_EQ(v.symbol, expected[i].first);
      EXPECT_EQ(v.result, Sep(expected[i].second, sep)) << v.symbol;
      EXPECT_EQ(v.description, concrete::kPageFields[i].hint) << v.symbol;
      EXPECT_EQ(v.unit, i == concrete::kEcm ? "ГПа" : "МПа") << v.symbol;
      EXPECT_EQ(v.source, kTable) << v.symbol;
      EXPECT_EQ(v.formula, "") << v.symbol;
      EXPECT_EQ(v.substitution, "") << v.symbol;
    }
    // The design values carry descriptions of their own, checked once here.
    EXPECT_EQ(r.values[concrete::kFcd].description, "расчетное сопротивление бетона сжатию");
    EXPECT_EQ(r.values[concrete::kYc].description, "коэффициент безопасности по бетону");
  }
}

// Title and subject take the class label, and the inputs table repeats the three selections as
// shown, with "да" or "нет" for reinforced.
TEST(ConcreteRecordTest, InputsTitleAndSubject) {
  const Record r = ConcreteRecord(4, 2, true, ',');
  EXPECT_EQ(r.title, "Характеристики бетона");
  EXPECT_EQ(r.subject, "Бетон C25/30");
  EXPECT_EQ(r.inputs.header, (std::vector<std::string>{
                                 "Класс бетона", "Марка по удобоукладываемости", "железобетон"}));
  EXPECT_EQ(r.inputs.rows, (std::vector<std::vector<std::string>>{{"C25/30", "П1, П2", "да"}}));

  const Record plain = ConcreteRecord(0, 0, false, ',');
  EXPECT_EQ(plain.inputs.rows,
            (std::vector<std::vector<std::string>>{{"C8/10", "Ж3, Ж4, СЖ1 - СЖ3", "нет"}}));
  EXPECT_EQ(plain.values[concrete::kEcm].result, "-");  // no modulus for this grade
}

// Class 15 or −1, or grade 5, lies outside the lists, and ConcreteRecord throws std::out_of_range
// rather than returning a record.
TEST(ConcreteRecordTest, RefusesClassOrGradeOutsideTheLists) {
  EXPECT_THROW(ConcreteRecord(15, 2, true, ','), std::out_of_range);
  EXPECT_THROW(ConcreteRecord(-1, 2, true, ','), std::out_of_range);
  EXPECT_THROW(ConcreteRecord(0, 5, true, ','), std::out_of_range);
}

// ConcreteTable flattens the page into label, value and unit rows with no header. The three
// selections come first with empty units, then each value's result; the C55/67 design rows match
// the record cases above.
TEST(PageTableTest, ConcreteSelectionsThenFields) {
  for (const char sep : kSeparators) {
    const report::Table t = report::ConcreteTable(10, 2, true, sep);
    EXPECT_TRUE(t.header.empty());
    const std::vector<std::vector<std::string>> expected{
        {"Класс бетона", "C55/67", ""},
        {"Марка по удобоукладываемости", "П1, П2", ""},
        {"железобетон", "да", ""},
        {"fck", "55", "МПа"},
        {"fctk,0.05", Sep("2.9", sep), "МПа"},
        {"fctk,0.95", Sep("5.3", sep), "МПа"},
        {"fcG,cube", "67", "МПа"},
        {"fcm", "63", "МПа"},
        {"fctm", Sep("4.2", sep), "МПа"},
        {"Ecm", "42", "ГПа"},
        {"γc", Sep("1.52", sep), ""},
        {"fcd", Sep("36.30", sep), "МПа"},
        {"fctd", Sep("1.91", sep), "МПа"}};
    // The table is compared whole, so row order and row count are checked along with content.
    EXPECT_EQ(t.rows, expected);
  }
}

}  // namespace
