#include "concrete/design.h"

#include "numtext/numtext.h"

namespace concrete {

DesignResult<DesignValues> DesignValuesOf(std::string_view fckText, std::string_view fctkText,
                                          bool reinforced, int classIndex, char separator) {
  const auto fck = numtext::ReadSingle(fckText, separator);
  if (!fck) return DesignInput::Fck;
  const auto fctk = numtext::ReadSingle(fctkText, separator);
  if (!fctk) return DesignInput::Fctk;

  float yc = numtext::ToSingle(1.8);
  if (reinforced) {
    yc = classIndex < kFirstHighStrengthClass
             ? 1.5f
             : numtext::SingleOfQuotientByDifference(1.5, 1.1, 0.002, *fck);
  }
  return DesignValues{yc, numtext::SingleOfQuotient(*fck, yc),
                      numtext::SingleOfQuotient(*fctk, yc)};
}

DesignResult<DesignTexts> Design(std::string_view fckText, std::string_view fctkText,
                                 bool reinforced, int classIndex, char separator) {
  const auto v = DesignValuesOf(fckText, fctkText, reinforced, classIndex, separator);
  if (!v) return v.failed();
  return DesignTexts{numtext::GeneralText(v->yc, 3, separator),
                     numtext::FixedText(v->fcd, 7, 2, separator),
                     numtext::FixedText(v->fctd, 7, 2, separator)};
}

}  // namespace concrete
