#include "rebar/calculator.h"

#include "numtext/numtext.h"
#include "numtext/text_format.h"
#include "rebar/page_fields.h"

namespace rebar {
namespace {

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

void Totals::Add(const GroupValues& group) {
  area = numtext::SingleOfSum(area, group.area);
  mass = numtext::SingleOfSum(mass, group.mass);
}

std::string ResultText(float value, char separator) {
  static_assert(kColumns[kAreaColumn].format == kColumns[kMassColumn].format,
                "areas and masses are written alike");
  return numtext::FormatText(value, kColumns[kAreaColumn].format, separator);
}

Recalculation Recalculate(const std::array<GroupInput, kGroupCount>& groups, char separator) {
  Recalculation result;
  Totals totals;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const GroupInput& in = groups[i];
    GroupTexts& out = result.groups[i];
    const BarRow& bar = BarTable::Row(in.diameterIndex);
    const float count = ReadField(in.count, out.count, separator);
    const float length = ReadField(in.length, out.length, separator);
    const GroupValues v = GroupOf(bar, count, length);
    totals.Add(v);
    out.area = ResultText(v.area, separator);
    out.mass = ResultText(v.mass, separator);
  }
  result.totalArea = ResultText(totals.area, separator);
  result.totalMass = ResultText(totals.mass, separator);
  return result;
}

}  // namespace rebar
