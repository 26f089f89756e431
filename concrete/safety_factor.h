// The rules of the partial safety factor for concrete, γc, as data: which
// members and classes each covers and how it gives the factor. The design
// values compute by them and the calculation record writes them out.
#pragma once

#include <array>
#include <string_view>

namespace concrete {

struct SafetyFactorRule {
  enum class Form {
    Constant,  // γc = value
    Quotient,  // γc = value / (base − slope · fck)
  };
  bool reinforced;
  int firstClass;  // the class indices covered, first and last
  int lastClass;
  Form form;
  double value;  // double-precision constants, as the formulas write them
  double base;
  double slope;
  std::string_view members;  // the members the rule is for, as a source names them
};

// Plain concrete of every class takes 1.8; reinforced concrete 1.5 up to
// C50/60 and 1.5 / (1.1 − 0.002 fck) from C55/67 on.
inline constexpr std::array<SafetyFactorRule, 3> kSafetyFactorRules{{
    {false, 0, 14, SafetyFactorRule::Form::Constant, 1.8, 0, 0, "бетонные конструкции"},
    {true, 0, 9, SafetyFactorRule::Form::Constant, 1.5, 0, 0, "железобетонные конструкции"},
    {true, 10, 14, SafetyFactorRule::Form::Quotient, 1.5, 1.1, 0.002, "железобетонные конструкции"},
}};

// The rule for a member: plain concrete whatever the class (the class is
// then not consulted); reinforced by the class index, the rule whose range
// starts at or below it (an index below every range takes the first).
//   SafetyFactorRuleFor(true, 9).form -> Constant (1.5)
//   SafetyFactorRuleFor(true, 10).form -> Quotient
//   SafetyFactorRuleFor(false, 12).value -> 1.8
const SafetyFactorRule& SafetyFactorRuleFor(bool reinforced, int classIndex);

}  // namespace concrete
