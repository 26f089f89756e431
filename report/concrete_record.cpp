// The concrete page's record: its selections, the seven values of the class
// table, the safety factor by the rule that applies, and the two design
// strengths with the shown texts put into their formulas.
#include <stdexcept>

#include "concrete/class_table.h"
#include "concrete/design.h"
#include "concrete/page.h"
#include "concrete/page_fields.h"
#include "concrete/safety_factor.h"
#include "report/record.h"
#include "report/record_support.h"

namespace report {
namespace {

using concrete::kPageFields;

constexpr std::string_view kSubject = "Бетон";

// A value of the page with the field's symbol, hint, unit and shown text.
Value FieldValue(concrete::PageField field, const concrete::PageFields& texts) {
  const numtext::ShownField& f = kPageFields[field];
  return {std::string(f.symbol), std::string(f.hint), {}, {},
          texts[field],          std::string(f.unit), {}, {}};
}

std::string Symbol(concrete::PageField field) { return std::string(kPageFields[field].symbol); }

// Where a rule of the safety factor applies: the members, and for reinforced
// concrete the classes, by the class list's own labels: "железобетонные
// конструкции, C8/10 – C50/60". A rule for plain concrete covers every class.
std::string RuleSource(const concrete::SafetyFactorRule& rule) {
  std::string source(rule.members);
  if (!rule.reinforced) return source;
  const auto labels = concrete::ConcreteClassTable::ClassLabels();
  return source + ", " + labels.at(rule.firstClass) + " – " + labels.at(rule.lastClass);
}

}  // namespace

Record ConcreteRecord(int classIndex, int gradeIndex, bool reinforced, char separator) {
  using concrete::ConcreteClassTable;
  const auto labels = ConcreteClassTable::ClassLabels();
  const auto grades = ConcreteClassTable::GradeEntries();
  const std::string& label = labels.at(classIndex);
  const std::string& grade = grades.at(gradeIndex);

  const concrete::ConcretePageTexts page =
      concrete::ConcretePage(classIndex, gradeIndex, reinforced, separator);
  const concrete::PageFields texts = page.Fields();
  const auto held = concrete::DesignValuesOf(texts[concrete::kFck], texts[concrete::kFctk005],
                                             reinforced, classIndex, separator);
  // Every class of the list has readable characteristics.
  if (!held) throw std::logic_error("the class table's texts do not read back");

  Record record;
  record.title = concrete::kPageTitle;
  record.subject = std::string(kSubject) + " " + label;
  record.inputs.header = {std::string(concrete::kClassCaption),
                          std::string(concrete::kGradeCaption),
                          std::string(concrete::kReinforcedCaption)};
  record.inputs.rows = {{label, grade, std::string(reinforced ? concrete::kYes : concrete::kNo)}};

  for (std::size_t i = 0; i < concrete::kCharacteristicCount; ++i) {
    Value v = FieldValue(static_cast<concrete::PageField>(i), texts);
    v.source = kClassTableSource;
    record.values.push_back(std::move(v));
  }

  // The safety factor by the rule the design values apply.
  Value yc = FieldValue(concrete::kYc, texts);
  const concrete::SafetyFactorRule& rule = concrete::SafetyFactorRuleFor(reinforced, classIndex);
  if (rule.form == concrete::SafetyFactorRule::Form::Constant) {
    yc.formula = Constant(rule.value, separator);
  } else {
    const auto formula = [&](const std::string& fck) {
      return Constant(rule.value, separator) + std::string(kOver) + "(" +
             Constant(rule.base, separator) + std::string(kMinus) +
             Constant(rule.slope, separator) + std::string(kTimes) + fck + ")";
    };
    yc.formula = formula(Symbol(concrete::kFck));
    yc.substitution = formula(texts[concrete::kFck]);
  }
  yc.source = RuleSource(rule);
  record.values.push_back(std::move(yc));

  // The design strengths, each a characteristic over γc as shown.
  std::vector<std::string> rounded;
  if (!ShownExactly(held->yc, texts[concrete::kYc], separator)) rounded = {Symbol(concrete::kYc)};
  for (const auto& [field, over] : {std::pair{concrete::kFcd, concrete::kFck},
                                    std::pair{concrete::kFctd, concrete::kFctk005}}) {
    Value v = FieldValue(field, texts);
    v.formula = Symbol(over) + std::string(kOver) + Symbol(concrete::kYc);
    v.substitution = texts[over] + std::string(kOver) + texts[concrete::kYc];
    v.source = kCalculated;
    v.rounded = rounded;
    record.values.push_back(std::move(v));
  }
  AddRoundingNote(record);
  return record;
}

}  // namespace report
