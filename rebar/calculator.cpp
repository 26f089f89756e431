/*
 * Turns the page's group texts into the texts it shows. Recalculate runs WorkOut on each of the
 * five groups in order and feeds each group's values to one Totals. WorkOut looks up the bar row,
 * reads the count and length through ReadField, forms the area and mass with GroupOf and writes
 * them with ResultText. Totals keeps both the page's single-precision sums and exact sums, and its
 * texts choose between them by the number of groups.
 */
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
  // An unreadable text is shown as "0" and counts as 0, so the field and the number used agree; a
  // readable text keeps its own spelling, such as "07".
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
  ++count_;
  // The page sums take only the first kGroupCount groups; past that they stay as they are, since
  // the texts then read the exact sums. A part of a schedule whose whole has at most kGroupCount
  // groups never passes this bound, so its page sums hold every group.
  if (count_ <= static_cast<std::size_t>(kGroupCount)) {
    pageArea_ = numtext::SingleOfSum(pageArea_, group.area);
    pageMass_ = numtext::SingleOfSum(pageMass_, group.mass);
  }
  area_.Add(group.area);
  mass_.Add(group.mass);
}

std::string Totals::AreaText(char separator, std::size_t groups) const {
  if (groups <= static_cast<std::size_t>(kGroupCount)) return ResultText(pageArea_, separator);
  return area_.Text(kResultFormat, separator);
}

std::string Totals::MassText(char separator, std::size_t groups) const {
  if (groups <= static_cast<std::size_t>(kGroupCount)) return ResultText(pageMass_, separator);
  return mass_.Text(kResultFormat, separator);
}

std::string ResultText(float value, char separator) {
  static_assert(kColumns[kAreaColumn].format == kResultFormat &&
                    kColumns[kMassColumn].format == kResultFormat,
                "areas and masses are written alike");
  return numtext::FormatText(value, kResultFormat, separator);
}

WorkedGroup WorkOut(const GroupInput& group, char separator) {
  WorkedGroup g;
  g.bar = &BarTable::Row(group.diameterIndex);
  g.count = ReadField(group.count, g.texts.count, separator);
  g.length = ReadField(group.length, g.texts.length, separator);
  g.values = GroupOf(*g.bar, g.count, g.length);
  g.texts.area = ResultText(g.values.area, separator);
  g.texts.mass = ResultText(g.values.mass, separator);
  return g;
}

Recalculation Recalculate(const std::array<GroupInput, kGroupCount>& groups, char separator) {
  Recalculation result;
  Totals totals;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    WorkedGroup g = WorkOut(groups[i], separator);
    // Groups are added in page order, and the page's single-precision sums depend on that order
    // because float addition does not regroup exactly.
    totals.Add(g.values);
    result.groups[i] = std::move(g.texts);
  }
  result.totalArea = totals.AreaText(separator);
  result.totalMass = totals.MassText(separator);
  return result;
}

}  // namespace rebar
