#include "concrete/page.h"

namespace concrete {

PageFields ConcretePageTexts::Fields() const {
  // Structured bindings name every member, so a text added to either struct
  // fails to build here rather than being left out of the page.
  const auto& [fck, fctk005, fctk095, fcgCube, fcm, fctm, ecm] = characteristics;
  const DesignTexts shown = design ? *design : DesignTexts{};
  const auto& [yc, fcd, fctd] = shown;
  return {fck, fctk005, fctk095, fcgCube, fcm, fctm, ecm, yc, fcd, fctd};
}

ConcretePageTexts ConcretePage(int classIndex, int gradeIndex, bool reinforced, char separator) {
  ConcreteTexts shown = ConcreteClassTable::Lookup(classIndex, gradeIndex, separator);
  auto design = Design(shown.fck, shown.fctk005, reinforced, classIndex, separator);
  return {std::move(shown), std::move(design)};
}

}  // namespace concrete
