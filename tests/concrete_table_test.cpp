// The class table: texts of every class and grade, the lists, and guards on
// the transcription itself.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "concrete/class_table.h"
#include "separators.h"

namespace {

using concrete::ConcreteClassTable;
using concrete::ConcreteTexts;
using testing_support::kSeparators;
using testing_support::WithSeparator;

// The table as published, one line per class: label, the six characteristic
// texts, and the Ecm texts for grades 0 to 4. Full stop for the separator.
struct ClassCase {
  const char* label;
  const char* fck;
  const char* fctk005;
  const char* fctk095;
  const char* fcgCube;
  const char* fcm;
  const char* fctm;
  // One Ecm text per grade index 0 to 4, where "-" marks a cell the table leaves empty. Moduli are
  // whole numbers, so these texts are used as they are under either separator.
  const char* ecm[5];
};

// The rows are in class index order. The lookup test indexes this array by class index, and the
// list tests compare labels to it position by position.
const ClassCase kPublished[] = {
    {"C8/10", "8", "0.85", "1.55", "10", "16", "1.2", {"-", "-", "24", "21", "19"}},
    {"C12/15", "12", "1.1", "2", "15", "20", "1.6", {"-", "31", "27", "24", "22"}},
    {"C16/20", "16", "1.3", "2.5", "20", "24", "1.9", {"38", "35", "31", "28", "25"}},
    {"C20/25", "20", "1.5", "2.9", "25", "28", "2.2", {"39", "37", "32", "29", "26"}},
    {"C25/30", "25", "1.8", "3.3", "30", "33", "2.6", {"40", "38", "35", "32", "28"}},
    {"C30/37", "30", "2", "3.8", "37", "38", "2.9", {"41", "40", "37", "33", "29"}},
    {"C35/45", "35", "2.2", "4.2", "45", "43", "3.2", {"42", "41", "38", "35", "32"}},
    {"C40/50", "40", "2.5", "4.6", "50", "48", "3.5", {"43", "42", "39", "37", "35"}},
    {"C45/55", "45", "2.7", "4.9", "55", "53", "3.8", {"44", "43", "40", "38", "-"}},
    {"C50/60", "50", "2.9", "5.3", "60", "58", "4.1", {"45", "44", "41", "39", "-"}},
    {"C55/67", "55", "2.9", "5.3", "67", "63", "4.2", {"46", "45", "42", "-", "-"}},
    {"C60/75", "60", "3.1", "5.7", "75", "68", "4.4", {"47", "46", "43", "-", "-"}},
    {"C70/85", "70", "3.2", "6", "85", "78", "4.6", {"49", "47", "45", "-", "-"}},
    {"C80/95", "80", "3.4", "6.3", "95", "88", "4.8", {"50", "49", "46", "-", "-"}},
    {"C90/105", "90", "3.5", "6.8", "105", "98", "5", {"52", "51", "48", "-", "-"}},
};

TEST(ConcreteLookup, EveryClassAndGradeUnderBothSeparators) {
  // Checked with ASSERT so that a short array is never read past its end in the loop below.
  ASSERT_EQ(std::size(kPublished), static_cast<std::size_t>(ConcreteClassTable::kClassCount));
  for (int c = 0; c < ConcreteClassTable::kClassCount; ++c) {
    const ClassCase& p = kPublished[c];
    for (int g = 0; g < ConcreteClassTable::kGradeCount; ++g) {
      for (char sep : kSeparators) {
        SCOPED_TRACE(std::string(p.label) + " grade " + std::to_string(g) + " separator " + sep);
        // The characteristic texts are converted to the separator, while the grade's Ecm text is
        // taken as it is.
        const ConcreteTexts expected{WithSeparator(p.fck, sep),
                                     WithSeparator(p.fctk005, sep),
                                     WithSeparator(p.fctk095, sep),
                                     WithSeparator(p.fcgCube, sep),
                                     WithSeparator(p.fcm, sep),
                                     WithSeparator(p.fctm, sep),
                                     p.ecm[g]};
        EXPECT_EQ(ConcreteClassTable::Lookup(c, g, sep), expected);
      }
    }
  }
}

// For C8/10 at grade 2, the decimal cells take the comma and the whole-number Ecm text 24 is
// unchanged.
TEST(ConcreteLookup, CommaSeparatorInDecimalCells) {
  const ConcreteTexts t = ConcreteClassTable::Lookup(0, 2, ',');
  EXPECT_EQ(t.fctk005, "0,85");
  EXPECT_EQ(t.fctk095, "1,55");
  EXPECT_EQ(t.fctm, "1,2");
  EXPECT_EQ(t.ecm, "24");
}

// Whole-number cells are not padded with decimals: fctk0.95 of C12/15 is "2", not "2,0".
TEST(ConcreteLookup, SingleDigitCellsHaveNoSeparator) {
  EXPECT_EQ(ConcreteClassTable::Lookup(1, 2, ',').fctk095, "2");
  EXPECT_EQ(ConcreteClassTable::Lookup(5, 2, ',').fctk005, "2");
  EXPECT_EQ(ConcreteClassTable::Lookup(12, 2, ',').fctk095, "6");
  EXPECT_EQ(ConcreteClassTable::Lookup(14, 2, ',').fctm, "5");
}

struct OutOfRangeCase {
  const char* name;
  int classIndex;
  int gradeIndex;
  // Whether the class-level texts are expected to be empty. The Ecm text is expected to be empty
  // in every case.
  bool characteristicsEmpty;
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os) { *os << c.name; }

class ConcreteOutOfRange : public ::testing::TestWithParam<OutOfRangeCase> {};

TEST_P(ConcreteOutOfRange, LeavesTextsEmpty) {
  const OutOfRangeCase& c = GetParam();
  const ConcreteTexts t = ConcreteClassTable::Lookup(c.classIndex, c.gradeIndex, '.');
  EXPECT_TRUE(t.ecm.empty());
  // The characteristic texts depend only on the class index. A valid class with a grade outside
  // the table still gets them; only its Ecm text stays empty.
  EXPECT_EQ(t.fck.empty(), c.characteristicsEmpty);
  EXPECT_EQ(t.fctk005.empty(), c.characteristicsEmpty);
  EXPECT_EQ(t.fctm.empty(), c.characteristicsEmpty);
}

// The indices lie one step outside each end: class -1 and 15 (the 15 classes are 0 to 14), and
// grade -1 and 5 (one past the five Ecm texts).
INSTANTIATE_TEST_SUITE_P(Indices, ConcreteOutOfRange,
                         ::testing::Values(OutOfRangeCase{"ClassBelow", -1, 2, true},
                                           OutOfRangeCase{"ClassAbove", 15, 2, true},
                                           OutOfRangeCase{"BothOutside", 99, 99, true},
                                           OutOfRangeCase{"GradeBelow", 3, -1, false},
                                           OutOfRangeCase{"GradeAbove", 3, 5, false}),
                         ::testing::PrintToStringParamName());

TEST(ConcreteLists, ClassLabelsInIndexOrder) {
  const auto labels = ConcreteClassTable::ClassLabels();
  ASSERT_EQ(labels.size(), std::size(kPublished));
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i], kPublished[i].label);
  // This anchor is independent of kPublished, so a shift of both lists together is still caught.
  EXPECT_EQ(labels[2], "C16/20");
}

TEST(ConcreteLists, GradeEntriesInIndexOrder) {
  EXPECT_EQ(
      ConcreteClassTable::GradeEntries(),
      (std::vector<std::string>{"Ж3, Ж4, СЖ1 - СЖ3", "Ж1, Ж2", "П1, П2", "П3 - П5", "РК1 - РК6"}));
}

// Each label and entry must map back to its own position, so no listed text is claimed by another
// index.
TEST(ConcreteLists, EveryLabelAndEntryFindsItsOwnIndex) {
  const auto labels = ConcreteClassTable::ClassLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(ConcreteClassTable::ClassIndexOf(labels[i]), static_cast<int>(i)) << labels[i];
  }
  const auto grades = ConcreteClassTable::GradeEntries();
  for (std::size_t i = 0; i < grades.size(); ++i) {
    EXPECT_EQ(ConcreteClassTable::GradeIndexOf(grades[i]), static_cast<int>(i)) << grades[i];
  }
}

struct NameCase {
  const char* name;
  const char* text;
  std::optional<int> index;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ClassIndexOfTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ClassIndexOfTest, ListedLabelsOnly) {
  EXPECT_EQ(ConcreteClassTable::ClassIndexOf(GetParam().text), GetParam().index);
}

// Latin C and Cyrillic Es (U+0421) both name a class, in either case and with spaces around or
// inside; S, a transliteration, does not. The text must be a whole label from the table, so
// C26/30, C25 without its cube strength, trailing characters and bare strengths give no index.
// "\xD3" stands as a separate literal because a hex escape takes every following hex digit, and 2
// and 5 are hex digits.
INSTANTIATE_TEST_SUITE_P(
    Labels, ClassIndexOfTest,
    ::testing::Values(NameCase{"Latin", "C25/30", 4}, NameCase{"CyrillicEs", "\u042125/30", 4},
                      NameCase{"CyrillicLowestClass",
                               "\u0421"
                               "8/10",
                               0},
                      NameCase{"CyrillicLast", "\u042190/105", 14},
                      NameCase{"NotInTheTable", "C26/30", std::nullopt},
                      NameCase{"CubeStrengthOnly", "C25", std::nullopt},
                      // Typed as people type them.
                      NameCase{"LowerCase", "c25/30", 4},
                      NameCase{"CyrillicLowerCase", "\u044125/30", 4},
                      NameCase{"Spaces", " C25/30", 4}, NameCase{"SpacesInside", "C 30 / 37", 5},
                      NameCase{"TransliteratedEsIsNotTheLabel", "S25/30", std::nullopt},
                      NameCase{"NotUtf8",
                               "\xD3"
                               "25/30",
                               std::nullopt},
                      NameCase{"TrailingText", "C25/30x", std::nullopt},
                      NameCase{"BareStrengths", "25/30", std::nullopt},
                      NameCase{"Empty", "", std::nullopt}),
    ::testing::PrintToStringParamName());

class GradeIndexOfTest : public ::testing::TestWithParam<NameCase> {};

// A mark is found through the entry that lists it, directly or inside a range: СЖ2 lies in СЖ1 -
// СЖ3 and gives 0, while П6 and РК0 fall outside their ranges. Latin P reads as Р in PK4 (index 4)
// but as П in p2 and P3 - P5, while Cyrillic Р alone names no mark. A leading zero, a huge number
// and П3 - П4, a range that is no entry's own, give no index.
TEST_P(GradeIndexOfTest, EntryOrMarkInsideIt) {
  EXPECT_EQ(ConcreteClassTable::GradeIndexOf(GetParam().text), GetParam().index);
}

// Entries: 0 "Ж3, Ж4, СЖ1 - СЖ3", 1 "Ж1, Ж2", 2 "П1, П2", 3 "П3 - П5", 4 "РК1 - РК6".
INSTANTIATE_TEST_SUITE_P(
    Marks, GradeIndexOfTest,
    ::testing::Values(
        NameCase{"FullEntry", "П1, П2", 2}, NameCase{"FullEntryWithRanges", "Ж3, Ж4, СЖ1 - СЖ3", 0},
        NameCase{"ListedMark", "П2", 2}, NameCase{"FirstOfList", "Ж1", 1},
        NameCase{"SecondOfList", "Ж4", 0}, NameCase{"RangeStart", "СЖ1", 0},
        NameCase{"InsideRange", "СЖ2", 0}, NameCase{"RangeEnd", "СЖ3", 0},
        NameCase{"InsideOtherRange", "П4", 3}, NameCase{"RangeOfTwoLetters", "РК4", 4},
        NameCase{"LastOfLongRange", "РК6", 4}, NameCase{"PastTheRange", "П6", std::nullopt},
        NameCase{"BeforeTheRange", "РК0", std::nullopt},
        NameCase{"TwoLettersPastRange", "СЖ4", std::nullopt},
        NameCase{"LettersOnly", "Ж", std::nullopt}, NameCase{"NumberOnly", "2", std::nullopt},
        NameCase{"LeadingZero", "П02", std::nullopt},
        // Typed as people type them: any case, spaces or none, Latin
        // look-alikes, and the Latin letters the C library writes the list in
        // where a terminal has no Cyrillic ("ZH3, ZH4, SZH1 - SZH3; ...").
        NameCase{"LowerCaseMark", "п4", 3}, NameCase{"LowerCaseEntry", "ж1, ж2", 1},
        NameCase{"EntryWithoutSpaces", "П1,П2", 2}, NameCase{"RangeWithoutSpaces", "П3-П5", 3},
        NameCase{"ItemOfAnEntry", "СЖ1 - СЖ3", 0}, NameCase{"LatinLookalikes", "PK4", 4},
        NameCase{"LatinLookalikeEs", "Cж2", 0}, NameCase{"TransliteratedEntry", "P3 - P5", 3},
        NameCase{"TransliteratedItem", "SZH1 - SZH3", 0},
        NameCase{"TransliteratedLowerCase", "rk2", 4}, NameCase{"TransliteratedZhe", "ZH1", 1},
        NameCase{"TransliteratedPe", "p2", 2}, NameCase{"CyrillicErIsNotPe", "Р1", std::nullopt},
        NameCase{"NotUtf8",
                 "\xF0"
                 "2",
                 std::nullopt},
        NameCase{"RangeAsText", "П3 - П4", std::nullopt},
        NameCase{"HugeNumber", "П99999999999999999999", std::nullopt},
        NameCase{"Empty", "", std::nullopt}),
    ::testing::PrintToStringParamName());

// No way of typing a mark names two grades: each listed mark, in every
// spelling, finds its own entry.
TEST(GradeIndexOfTest, EverySpellingOfEveryMarkFindsItsOwnEntry) {
  // Mixed spellings within one mark, such as Рk6 (Cyrillic Р, Latin k) or CЖ2 (Latin C), must
  // still land on the mark's own entry.
  const std::vector<std::pair<std::vector<const char*>, int>> marks{
      {{"Ж3", "ZH3", "ж4", "СЖ1", "CЖ2", "SZH3", "сж2"}, 0},
      {{"Ж1", "ZH2", "ж1"}, 1},
      {{"П1", "P2", "п1"}, 2},
      {{"П3", "P4", "п5"}, 3},
      {{"РК1", "PK2", "RK3", "рк4", "pk5", "Рk6"}, 4}};
  for (const auto& [texts, index] : marks) {
    for (const char* text : texts) {
      EXPECT_EQ(ConcreteClassTable::GradeIndexOf(text), index) << text;
    }
  }
}

// Guards on the code's own table, whatever its values.
TEST(ConcreteTranscription, LabelsNameCylinderAndCubeStrengths) {
  // The label is rebuilt from the stored numbers: fck 25 and cube strength 30 must give C25/30,
  // which ties each label to its own row's values.
  for (const auto& row : ConcreteClassTable::Rows()) {
    EXPECT_EQ(std::string(row.label),
              "C" + std::to_string(row.fck) + "/" + std::to_string(row.fcgCube));
  }
}

TEST(ConcreteTranscription, MeanStrengthIsCharacteristicPlusEight) {
  for (const auto& row : ConcreteClassTable::Rows()) {
    // The equality is exact, as in C25/30 where 25 + 8 = 33.
    EXPECT_EQ(row.fcm, row.fck + 8) << row.label;
  }
}

TEST(ConcreteTranscription, QuantilesAndModulusAreOrdered) {
  for (const auto& row : ConcreteClassTable::Rows()) {
    EXPECT_LT(row.fctk005, row.fctm) << row.label;
    // The 5% quantile lies below the mean tensile strength and the 95% quantile above it, as in
    // C25/30: 1.8 < 2.6 < 3.3.
    EXPECT_LT(row.fctm, row.fctk095) << row.label;
    // Stiffer mixes have the higher modulus: Ecm falls with the grade index.
    for (std::size_t g = 1; g < row.ecm.size(); ++g) {
      // Only neighbouring grades that both have a modulus are compared, so an empty cell breaks
      // the chain. For C55/67 only 46 > 45 > 42 is checked.
      if (row.ecm[g - 1] && row.ecm[g]) {
        EXPECT_GT(*row.ecm[g - 1], *row.ecm[g]) << row.label;
      }
    }
  }
}

TEST(ConcreteTranscription, EmptyModulusCellsWherePublished) {
  const auto& rows = ConcreteClassTable::Rows();
  for (std::size_t c = 0; c < rows.size(); ++c) {
    for (std::size_t g = 0; g < 5; ++g) {
      // These are the empty cells of the published table: grades 0 and 1 of C8/10, grade 0 of
      // C12/15, grade 4 of C45/55 and C50/60, and grades 3 and 4 from C55/67 on. Every other cell
      // must hold a value.
      const bool empty = (c == 0 && g <= 1) || (c == 1 && g == 0) ||
                         ((c == 8 || c == 9) && g == 4) || (c >= 10 && g >= 3);
      EXPECT_EQ(!rows[c].ecm[g].has_value(), empty) << rows[c].label << " grade " << g;
    }
  }
}

}  // namespace
