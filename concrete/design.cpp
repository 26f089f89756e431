#include "concrete/design.h"

#include "concrete/page_fields.h"
#include "numtext/numtext.h"
#include "numtext/text_format.h"

namespace concrete {

DesignResult<DesignValues> DesignValuesOf(std::string_view fckText, std::string_view fctkText,
                                          bool reinforced, int classIndex, char separator) {
  const auto fck = numtext::ReadSingle(fckText, separator);
  if (!fck) return DesignInput::Fck;
  const auto fctk = numtext::ReadSingle(fctkText, separator);
  if (!fctk) return DesignInput::Fctk;

  float yc = numtext::ToSingle(kPlainSafetyFactor);
  if (reinforced) {
    yc = classIndex < kFirstHighStrengthClass
             ? numtext::ToSingle(kReinforcedSafetyFactor)
             : numtext::SingleOfQuotientByDifference(kReinforcedSafetyFactor, kHighStrengthBase,
                                                     kHighStrengthSlope, *fck);
  }
  return DesignValues{yc, numtext::SingleOfQuotient(*fck, yc),
                      numtext::SingleOfQuotient(*fctk, yc)};
}

DesignResult<DesignTexts> Design(std::string_view fckText, std::string_view fctkText,
                                 bool reinforced, int classIndex, char separator) {
  const auto v = DesignValuesOf(fckText, fctkText, reinforced, classIndex, separator);
  if (!v) return v.failed();
  const auto text = [separator](float value, PageField field) {
    return numtext::FormatText(value, kPageFields[field].format, separator);
  };
  return DesignTexts{text(v->yc, kYc), text(v->fcd, kFcd), text(v->fctd, kFctd)};
}

}  // namespace concrete
