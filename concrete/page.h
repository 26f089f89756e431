// The concrete page as a whole: the class table's texts for a selection and
// the design values computed from those texts.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "concrete/class_table.h"
#include "concrete/design.h"
#include "concrete/page_fields.h"

namespace concrete {

// The page's ten texts, in the order the page writes them (PageField): fck,
// fctk,0.05, fctk,0.95, fcG,cube, fcm, fctm, Ecm, then yc, fcd, fctd.
using PageFields = std::array<std::string, kPageFieldCount>;

// The counts follow the two structs: a text added to either must be placed
// in the page order too.
static_assert(sizeof(ConcreteTexts) == kCharacteristicCount * sizeof(std::string));
static_assert(sizeof(DesignTexts) ==
              (kPageFieldCount - kCharacteristicCount) * sizeof(std::string));

struct ConcretePageTexts {
  ConcreteTexts characteristics;
  DesignResult<DesignTexts> design;

  // The ten texts in page order; the design three are empty when the design
  // values failed.
  PageFields Fields() const;
};

// What the page shows for a class, a grade and the reinforced flag: the
// texts of ConcreteClassTable::Lookup, and Design of the fck and fctk,0.05
// texts read back. For class indices 0..14 the design never fails; outside
// them the characteristics are empty and the design fails on fck.
//   ConcretePage(10, 2, true, ',').Fields() ->
//     {"55", "2,9", "5,3", "67", "63", "4,2", "42", "1,52", "36,30", "1,91"}
//   ConcretePage(0, 0, false, '.').Fields() ->
//     {"8", "0.85", "1.55", "10", "16", "1.2", "-", "1.8", "4.44", "0.47"}
ConcretePageTexts ConcretePage(int classIndex, int gradeIndex, bool reinforced, char separator);

}  // namespace concrete
