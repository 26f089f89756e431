#include "concrete/page.h"

namespace concrete {

PageFields ConcretePageTexts::Fields() const {
  const ConcreteTexts& c = characteristics;
  const DesignTexts d = design ? *design : DesignTexts{};
  return {c.fck, c.fctk005, c.fctk095, c.fcgCube, c.fcm, c.fctm, c.ecm, d.yc, d.fcd, d.fctd};
}

ConcretePageTexts ConcretePage(int classIndex, int gradeIndex, bool reinforced, char separator) {
  ConcreteTexts shown = ConcreteClassTable::Lookup(classIndex, gradeIndex, separator);
  auto design = Design(shown.fck, shown.fctk005, reinforced, classIndex, separator);
  return {std::move(shown), std::move(design)};
}

}  // namespace concrete
