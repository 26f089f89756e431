// The pages' descriptions: each field's symbol, caption, unit and text
// format, and the formats' texts. The window's captions and hints are checked
// against the window's own layout in tests/ui; here the descriptions are
// checked against the page texts and the command line's contract.
#include "concrete/page_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "concrete/page.h"
#include "numtext/text_format.h"
#include "rebar/page_fields.h"
#include "separators.h"

namespace {

using numtext::FormatText;
using numtext::TextFormat;
using testing_support::kSeparators;
using testing_support::WithSeparator;

struct FormatCase {
  const char* name;
  double value;
  TextFormat format;
  const char* expected;  // full stop for the separator
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatTextTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, WritesByTheNamedWriter) {
  const FormatCase& c = GetParam();
  for (const char sep : kSeparators) {
    EXPECT_EQ(FormatText(c.value, c.format, sep), WithSeparator(c.expected, sep)) << sep;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FormatTextTest,
    testing::Values(FormatCase{"IntegerWhole", 24, TextFormat::Integer(), "24"},
                    FormatCase{"IntegerNegative", -7, TextFormat::Integer(), "-7"},
                    FormatCase{"IntegerNotWholeIsNotCut", 2.5, TextFormat::Integer(), "2.5"},
                    FormatCase{"IntegerBeyondRange", 1e19, TextFormat::Integer(), "1E19"},
                    FormatCase{"GeneralFifteen", 0.85, TextFormat::General(15), "0.85"},
                    FormatCase{"GeneralThreeDropsZero", 1.5 / 0.94, TextFormat::General(3), "1.6"},
                    FormatCase{"FixedTwo", 16.0 / 3, TextFormat::Fixed(7, 2), "5.33"},
                    FormatCase{"FixedThreeZero", 0, TextFormat::Fixed(7, 3), "0.000"},
                    FormatCase{"FixedTenMillion", 1e7, TextFormat::Fixed(7, 3), "1E7"},
                    FormatCase{"EntryAsTypedNumber", 2.5, TextFormat::Entry(), "2.5"}),
    testing::PrintToStringParamName());

// The symbols and units the command line prints, in page order.
TEST(ConcretePageFields, SymbolsAndUnitsInPageOrder) {
  std::vector<std::string> symbols;
  std::vector<std::string> units;
  for (const auto& field : concrete::kPageFields) {
    symbols.emplace_back(field.symbol);
    units.emplace_back(field.unit);
  }
  EXPECT_EQ(symbols, (std::vector<std::string>{"fck", "fctk,0.05", "fctk,0.95", "fcG,cube", "fcm",
                                               "fctm", "Ecm", "γc", "fcd", "fctd"}));
  EXPECT_EQ(units, (std::vector<std::string>{"МПа", "МПа", "МПа", "МПа", "МПа", "МПа", "ГПа", "",
                                             "МПа", "МПа"}));
}

// Every caption is a space, the symbol, a comma and the unit; the safety
// factor's caption keeps the Latin "Yc" the window shows, its name is γc.
TEST(ConcretePageFields, CaptionsSpellSymbolAndUnit) {
  for (const auto& field : concrete::kPageFields) {
    if (field.symbol == "γc") {
      EXPECT_EQ(field.caption, " Yc");
      EXPECT_EQ(field.Name(), "γc");
      continue;
    }
    EXPECT_EQ(std::string(field.caption), " " + field.Name()) << field.symbol;
    EXPECT_FALSE(field.hint.empty()) << field.symbol;
  }
}

// The formats are the page's: whole and decimal cells, γc with 3 digits, the
// design strengths with 2 decimals. Reinforced C12/15 and C80/95 show each
// kind (full stop for the separator).
TEST(ConcretePageFields, FormatsGiveThePageTexts) {
  const concrete::PageFields c12 = concrete::ConcretePage(1, 2, true, '.').Fields();
  const concrete::PageFields c80 = concrete::ConcretePage(13, 0, true, '.').Fields();
  EXPECT_EQ(c12[concrete::kFctk095], "2");  // a decimal cell holding a whole number
  EXPECT_EQ(c12[concrete::kFcd], "8.00");   // two decimals always
  EXPECT_EQ(c80[concrete::kYc], "1.6");     // not 1.60
  EXPECT_EQ(c80[concrete::kFctk005], "3.4");
  EXPECT_EQ(c80[concrete::kEcm], "50");
}

TEST(ConcretePageFields, SelectionCaptions) {
  EXPECT_EQ(concrete::kClassCaption, "Класс бетона");
  EXPECT_EQ(concrete::kGradeCaption, "Марка по удобоукладываемости");
  EXPECT_EQ(concrete::kReinforcedCaption, "железобетон");
}

TEST(CalculatorColumns, CaptionsSymbolsAndUnits) {
  std::vector<std::string> captions;
  std::vector<std::string> symbols;
  std::vector<std::string> units;
  for (const auto& column : rebar::kColumns) {
    captions.emplace_back(column.caption);
    symbols.emplace_back(column.symbol);
    units.emplace_back(column.unit);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"Диаметр", "Кол-во", "Длина, мм", "Площадь, см2",
                                                "Масса, кг"}));
  EXPECT_EQ(symbols, (std::vector<std::string>{"d", "n", "l", "As", "M"}));
  EXPECT_EQ(units, (std::vector<std::string>{"мм", "", "мм", "см2", "кг"}));
  EXPECT_EQ(rebar::kColumns[rebar::kAreaColumn].format, TextFormat::Fixed(7, 3));
  EXPECT_EQ(rebar::kColumns[rebar::kMassColumn].format, TextFormat::Fixed(7, 3));
}

// What a screen reader says for a field: its unit in full words, never the
// abbreviation a synthesizer spells out letter by letter ("см2" is heard
// "эс эм два", "ГПа" as "кпа"), and none of the marks that speech reads out
// as words at the screen reader's usual punctuation level (a hyphen is
// heard "дефис", a colon "двоеточие"); a comma is only a pause. A field
// with a symbol is named by it, as its caption shows it.
struct SpokenCase {
  const char* name;
  const numtext::ShownField* field;
  bool namedBySymbol;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.name; }

class SpokenNameTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenNameTest, InWordsWithoutSpokenPunctuation) {
  const numtext::ShownField& f = *GetParam().field;
  const std::string spoken(f.spoken);
  ASSERT_FALSE(spoken.empty());
  for (const char* mark : {"-", ":", ";", "/", "(", ")", "\"", "%", "+"}) {
    EXPECT_EQ(spoken.find(mark), std::string::npos) << spoken << " holds " << mark;
  }
  if (!f.unit.empty()) {
    EXPECT_EQ(spoken.find(f.unit), std::string::npos) << spoken;
  }
  if (GetParam().namedBySymbol) {
    EXPECT_TRUE(spoken.starts_with(f.symbol)) << spoken;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SpokenNameTest,
    testing::Values(SpokenCase{"Fck", &concrete::kPageFields[concrete::kFck], true},
                    SpokenCase{"Fctk005", &concrete::kPageFields[concrete::kFctk005], true},
                    SpokenCase{"Fctk095", &concrete::kPageFields[concrete::kFctk095], true},
                    SpokenCase{"FcgCube", &concrete::kPageFields[concrete::kFcgCube], true},
                    SpokenCase{"Fcm", &concrete::kPageFields[concrete::kFcm], true},
                    SpokenCase{"Fctm", &concrete::kPageFields[concrete::kFctm], true},
                    SpokenCase{"Ecm", &concrete::kPageFields[concrete::kEcm], true},
                    SpokenCase{"Yc", &concrete::kPageFields[concrete::kYc], true},
                    SpokenCase{"Fcd", &concrete::kPageFields[concrete::kFcd], true},
                    SpokenCase{"Fctd", &concrete::kPageFields[concrete::kFctd], true},
                    SpokenCase{"Diameter", &rebar::kColumns[rebar::kDiameterColumn], false},
                    SpokenCase{"Count", &rebar::kColumns[rebar::kCountColumn], false},
                    SpokenCase{"Length", &rebar::kColumns[rebar::kLengthColumn], false},
                    SpokenCase{"Area", &rebar::kColumns[rebar::kAreaColumn], false},
                    SpokenCase{"Mass", &rebar::kColumns[rebar::kMassColumn], false}),
    testing::PrintToStringParamName());

// The count's caption "Кол-во" is said in full; γc keeps its Greek letter.
TEST(SpokenNames, CountInFullAndGammaKept) {
  EXPECT_EQ(rebar::kColumns[rebar::kCountColumn].caption, "Кол-во");
  EXPECT_EQ(rebar::kColumns[rebar::kCountColumn].spoken, "Количество");
  EXPECT_EQ(concrete::kPageFields[concrete::kYc].spoken, "γc");
}

}  // namespace
