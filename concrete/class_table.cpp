#include "concrete/class_table.h"

#include <charconv>

#include "concrete/page_fields.h"
#include "concrete/typed_names.h"
#include "numtext/text_format.h"

namespace concrete {
namespace {

constexpr std::optional<int> kNone;

// Tables 6.1 and 6.2 of the concrete code, without their notes.
// label, fck, fctk0.05, fctk0.95, fcG,cube, fcm, fctm, Ecm by grade 0..4.
const std::array<ConcreteClassRow, ConcreteClassTable::kClassCount> kRows{{
    {"C8/10", 8, 0.85, 1.55, 10, 16, 1.2, {kNone, kNone, 24, 21, 19}},
    {"C12/15", 12, 1.1, 2, 15, 20, 1.6, {kNone, 31, 27, 24, 22}},
    {"C16/20", 16, 1.3, 2.5, 20, 24, 1.9, {38, 35, 31, 28, 25}},
    {"C20/25", 20, 1.5, 2.9, 25, 28, 2.2, {39, 37, 32, 29, 26}},
    {"C25/30", 25, 1.8, 3.3, 30, 33, 2.6, {40, 38, 35, 32, 28}},
    {"C30/37", 30, 2, 3.8, 37, 38, 2.9, {41, 40, 37, 33, 29}},
    {"C35/45", 35, 2.2, 4.2, 45, 43, 3.2, {42, 41, 38, 35, 32}},
    {"C40/50", 40, 2.5, 4.6, 50, 48, 3.5, {43, 42, 39, 37, 35}},
    {"C45/55", 45, 2.7, 4.9, 55, 53, 3.8, {44, 43, 40, 38, kNone}},
    {"C50/60", 50, 2.9, 5.3, 60, 58, 4.1, {45, 44, 41, 39, kNone}},
    {"C55/67", 55, 2.9, 5.3, 67, 63, 4.2, {46, 45, 42, kNone, kNone}},
    {"C60/75", 60, 3.1, 5.7, 75, 68, 4.4, {47, 46, 43, kNone, kNone}},
    {"C70/85", 70, 3.2, 6, 85, 78, 4.6, {49, 47, 45, kNone, kNone}},
    {"C80/95", 80, 3.4, 6.3, 95, 88, 4.8, {50, 49, 46, kNone, kNone}},
    {"C90/105", 90, 3.5, 6.8, 105, 98, 5, {52, 51, 48, kNone, kNone}},
}};

const char* const kGrades[ConcreteClassTable::kGradeCount] = {
    "Ж3, Ж4, СЖ1 - СЖ3", "Ж1, Ж2", "П1, П2", "П3 - П5", "РК1 - РК6",
};

// A workability mark split into its letters and its number, in the Latin
// form of NameKey: "SZH2" -> {"SZH", 2}.
struct Mark {
  std::string_view letters;
  int number = 0;
};

// Letters (anything but ASCII digits), then a number without leading zeros;
// nullopt for any other text.
std::optional<Mark> SplitMark(std::string_view text) {
  const std::size_t digits = text.find_first_of("0123456789");
  if (digits == 0 || digits == std::string_view::npos || text[digits] == '0') return std::nullopt;
  Mark mark{text.substr(0, digits)};
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data() + digits, end, mark.number);
  if (error != std::errc() || last != end) return std::nullopt;
  return mark;
}

// Calls `each` with every item of an entry's key ("ZH3,ZH4,SZH1-SZH3" gives
// "ZH3", "ZH4" and "SZH1-SZH3") until it returns true.
template <class Each>
bool AnyItem(std::string_view entry, Each each) {
  while (true) {
    const std::size_t comma = entry.find(',');
    if (each(entry.substr(0, comma))) return true;
    if (comma == std::string_view::npos) return false;
    entry.remove_prefix(comma + 1);
  }
}

// Whether an item's key ("P1" or "P3-P5") names the mark.
bool ItemNames(std::string_view item, const Mark& mark) {
  const std::size_t dash = item.find('-');
  const auto first = SplitMark(item.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : SplitMark(item.substr(dash + 1));
  return first && last && first->letters == mark.letters && last->letters == mark.letters &&
         first->number <= mark.number && mark.number <= last->number;
}

}  // namespace

const std::array<ConcreteClassRow, ConcreteClassTable::kClassCount>& ConcreteClassTable::Rows() {
  return kRows;
}

std::vector<std::string> ConcreteClassTable::ClassLabels() {
  std::vector<std::string> labels;
  labels.reserve(kRows.size());
  for (const auto& row : kRows) labels.emplace_back(row.label);
  return labels;
}

std::vector<std::string> ConcreteClassTable::GradeEntries() {
  return {std::begin(kGrades), std::end(kGrades)};
}

std::optional<int> ConcreteClassTable::ClassIndexOf(std::string_view label) {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (SameName(label, kRows[i].label)) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::optional<int> ConcreteClassTable::GradeIndexOf(std::string_view grade) {
  for (const LatinSpelling spelling : {LatinSpelling::LookAlike, LatinSpelling::Transliterated}) {
    const auto typed = NameKey(grade, spelling);
    if (!typed) return std::nullopt;
    const std::optional<Mark> mark = SplitMark(*typed);
    for (int i = 0; i < kGradeCount; ++i) {
      const std::string entry = *NameKey(kGrades[i], spelling);
      // The whole entry, one of its items, or a mark an item names.
      if (*typed == entry || AnyItem(entry, [&](std::string_view item) {
            return item == *typed || (mark && ItemNames(item, *mark));
          })) {
        return i;
      }
    }
  }
  return std::nullopt;
}

ConcreteTexts ConcreteClassTable::Lookup(int classIndex, int gradeIndex, char separator) {
  ConcreteTexts texts;
  if (classIndex < 0 || classIndex >= kClassCount) return texts;
  const ConcreteClassRow& row = kRows[static_cast<std::size_t>(classIndex)];
  const auto text = [separator](double value, PageField field) {
    return numtext::FormatText(value, kPageFields[field].format, separator);
  };
  texts.fck = text(row.fck, kFck);
  texts.fctk005 = text(row.fctk005, kFctk005);
  texts.fctk095 = text(row.fctk095, kFctk095);
  texts.fcgCube = text(row.fcgCube, kFcgCube);
  texts.fcm = text(row.fcm, kFcm);
  texts.fctm = text(row.fctm, kFctm);
  if (gradeIndex >= 0 && gradeIndex < kGradeCount) {
    const auto& cell = row.ecm[static_cast<std::size_t>(gradeIndex)];
    texts.ecm = cell ? text(*cell, kEcm) : "-";
  }
  return texts;
}

}  // namespace concrete
