/*
 * DesignValuesOf reads fck and fctk as floats, picks the safety-factor rule for the member and
 * class, and derives yc from it. It then divides both strengths by yc. Design turns those three
 * values into texts in the page fields' formats. An unreadable fck is reported before fctk is
 * read; a failure carries the DesignInput of the text that failed.
 */
#include "concrete/design.h"

#include <stdexcept>

#include "concrete/page_fields.h"
#include "concrete/safety_factor.h"
#include "numtext/numtext.h"
#include "numtext/text_format.h"

namespace concrete {

const SafetyFactorRule& SafetyFactorRuleFor(bool reinforced, int classIndex) {
  // The member's first rule, or a later one whose classes start at or below
  // the index (the rules of a member are in class order).
  const SafetyFactorRule* found = nullptr;
  for (const SafetyFactorRule& rule : kSafetyFactorRules) {
    if (rule.reinforced != reinforced) continue;
    // The last of the member's rules with firstClass at or below the index wins, and the member's
    // first rule is kept when none qualifies. For example, with reinforced rules starting at 0 and
    // 10, index 12 ends on the second rule and index 3 on the first.
    if (found == nullptr || rule.firstClass <= classIndex) found = &rule;
  }
  // Both members have rules (kSafetyFactorRules); a test checks each class.
  if (found == nullptr) throw std::logic_error("no safety factor rule for the member");
  return *found;
}

DesignResult<DesignValues> DesignValuesOf(std::string_view fckText, std::string_view fctkText,
                                          bool reinforced, int classIndex, char separator) {
  const auto fck = numtext::ReadSingle(fckText, separator);
  if (!fck) return DesignInput::Fck;
  const auto fctk = numtext::ReadSingle(fctkText, separator);
  if (!fctk) return DesignInput::Fctk;

  const SafetyFactorRule& rule = SafetyFactorRuleFor(reinforced, classIndex);
  // A constant rule gives its value as a float. The other form is value / (base - slope * fck),
  // rounded once: for fck 55 that is 1.5 / 0.99, giving 1.5151515f.
  const float yc =
      rule.form == SafetyFactorRule::Form::Constant
          ? numtext::ToSingle(rule.value)
          : numtext::SingleOfQuotientByDifference(rule.value, rule.base, rule.slope, *fck);
  return DesignValues{yc, numtext::SingleOfQuotient(*fck, yc),
                      numtext::SingleOfQuotient(*fctk, yc)};
}

DesignResult<DesignTexts> Design(std::string_view fckText, std::string_view fctkText,
                                 bool reinforced, int classIndex, char separator) {
  const auto v = DesignValuesOf(fckText, fctkText, reinforced, classIndex, separator);
  // A failure passes on the input that failed, unchanged.
  if (!v) return v.failed();
  const auto text = [separator](float value, PageField field) {
    return numtext::FormatText(value, kPageFields[field].format, separator);
  };
  return DesignTexts{text(v->yc, kYc), text(v->fcd, kFcd), text(v->fctd, kFctd)};
}

}  // namespace concrete
