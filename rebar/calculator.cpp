#include "rebar/calculator.h"

#include "numtext/numtext.h"

namespace rebar {
namespace {

constexpr int kShownDigits = 7;
constexpr int kShownDecimals = 3;
// The double-precision constant, as in the formula.
constexpr double kMillimetresToMetres = 0.001;

std::string Shown(float value, char separator) {
  return numtext::FixedText(value, kShownDigits, kShownDecimals, separator);
}

// The value of a field and its text afterwards: "0" replaces what cannot be
// read.
float ReadField(const std::string& text, std::string& shown, char separator) {
  const auto value = ReadQuantity(text, separator);
  shown = value ? text : "0";
  return value.value_or(0.0f);
}

}  // namespace

std::optional<float> ReadQuantity(std::string_view text, char separator) {
  return numtext::ReadSingle(text, separator);
}

GroupValues GroupOf(const BarRow& bar, float count, float length) {
  // Each formed exactly and rounded once: forming the mass in doubles would
  // round it twice and turn, for example, 0.052 kg/m x 625 mm = 0.0325 kg
  // into 0.032.
  return {numtext::SingleOfProduct(bar.area, count),
          numtext::SingleOfProduct(bar.massPerMetre, count, length, kMillimetresToMetres)};
}

Recalculation Recalculate(const std::array<GroupInput, kGroupCount>& groups, char separator) {
  Recalculation result;
  float totalArea = 0.0f;
  float totalMass = 0.0f;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const GroupInput& in = groups[i];
    GroupTexts& out = result.groups[i];
    const BarRow& bar = BarTable::Row(in.diameterIndex);
    const float count = ReadField(in.count, out.count, separator);
    const float length = ReadField(in.length, out.length, separator);
    const GroupValues v = GroupOf(bar, count, length);
    totalArea = numtext::SingleOfSum(totalArea, v.area);
    totalMass = numtext::SingleOfSum(totalMass, v.mass);
    out.area = Shown(v.area, separator);
    out.mass = Shown(v.mass, separator);
  }
  result.totalArea = Shown(totalArea, separator);
  result.totalMass = Shown(totalMass, separator);
  return result;
}

}  // namespace rebar
