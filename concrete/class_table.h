// Normative characteristics of heavy concrete: fifteen strength classes and
// five workability grades of the fresh mix.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace concrete {

// One class of the table. Strengths in MPa, modulus in GPa. Whole-number
// cells are held as integers, the others as double-precision values; an Ecm
// cell without a value is empty.
struct ConcreteClassRow {
  const char* label;
  int fck;
  double fctk005;
  double fctk095;
  int fcgCube;
  int fcm;
  double fctm;
  std::array<std::optional<int>, 5> ecm;
};

// The seven texts shown for one selection, in the order of the page.
struct ConcreteTexts {
  std::string fck;
  std::string fctk005;
  std::string fctk095;
  std::string fcgCube;
  std::string fcm;
  std::string fctm;
  std::string ecm;

  bool operator==(const ConcreteTexts&) const = default;
};

class ConcreteClassTable {
 public:
  static constexpr int kClassCount = 15;
  static constexpr int kGradeCount = 5;

  // The rows in class-index order, C8/10 first.
  static const std::array<ConcreteClassRow, kClassCount>& Rows();

  // Class labels in index order: "C8/10", "C12/15", ... "C90/105".
  static std::vector<std::string> ClassLabels();

  // Workability grade entries in index order (UTF-8): "Ж3, Ж4, СЖ1 - СЖ3",
  // "Ж1, Ж2", "П1, П2", "П3 - П5", "РК1 - РК6".
  static std::vector<std::string> GradeEntries();

  // The texts for a class and grade, each in the format of its page field
  // (page_fields.h): whole cells by IntText, decimal ones by GeneralText with
  // 15 digits; an empty Ecm cell is "-".
  // A class index outside 0..14 gives seven empty texts; a grade index
  // outside 0..4 leaves only the Ecm text empty.
  //   Lookup(0, 2, ',') -> {"8", "0,85", "1,55", "10", "16", "1,2", "24"}
  //   Lookup(0, 0, '.') -> {..., "-"}
  static ConcreteTexts Lookup(int classIndex, int gradeIndex, char separator);
};

}  // namespace concrete
