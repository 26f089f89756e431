// Normative characteristics of heavy concrete: fifteen strength classes and
// five workability grades of the fresh mix.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

  // The class index of a label as the list shows it, typed as people type
  // it (typed_names.h): in any case, with the Latin "C" of the list or the
  // Cyrillic "С" that looks the same, with or without spaces. nullopt for
  // any other class or text that is not UTF-8.
  //   ClassIndexOf("C25/30") -> 4;  ClassIndexOf("с25/30") (Cyrillic) -> 4
  //   ClassIndexOf("c 30/37") -> 5;  ClassIndexOf("C26/30") -> nullopt
  static std::optional<int> ClassIndexOf(std::string_view label);

  // The grade index of a workability grade: an entry's full text, one of
  // its items, or one mark that an item names, alone or inside a range
  // "A1 - A3"; typed in any case, in Cyrillic, in the Latin letters that
  // look alike or as the C library transliterates the list where a terminal
  // has no Cyrillic, with or without spaces (typed_names.h). nullopt for
  // any other text.
  //   GradeIndexOf("П1, П2") -> 2;  GradeIndexOf("п2") -> 2;  GradeIndexOf("П3-П5") -> 3
  //   GradeIndexOf("СЖ2") -> 0;  GradeIndexOf("SZH1 - SZH3") -> 0;  GradeIndexOf("Ж2") -> 1
  //   GradeIndexOf("РК4") -> 4;  GradeIndexOf("PK4") -> 4;  GradeIndexOf("RK4") -> 4
  //   GradeIndexOf("П6") -> nullopt;  GradeIndexOf("Ж") -> nullopt
  static std::optional<int> GradeIndexOf(std::string_view grade);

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
