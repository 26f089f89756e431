#include "report/bars_state.h"

namespace report {
namespace {

// A count or length as the page uses it, and its text afterwards: "0"
// replaces what cannot be read.
float ReadField(const std::string& text, std::string& shown, char separator) {
  const auto value = rebar::ReadQuantity(text, separator);
  shown = value ? text : "0";
  return value.value_or(0.0f);
}

}  // namespace

BarsState WorkOut(std::span<const rebar::GroupInput> groups, char separator) {
  BarsState state;
  state.groups.reserve(groups.size());
  for (const rebar::GroupInput& in : groups) {
    GroupState& g = state.groups.emplace_back();
    g.bar = &rebar::BarTable::Row(in.diameterIndex);
    const float count = ReadField(in.count, g.count, separator);
    const float length = ReadField(in.length, g.length, separator);
    g.values = rebar::GroupOf(*g.bar, count, length);
    state.totals.Add(g.values);
    g.area = rebar::ResultText(g.values.area, separator);
    g.mass = rebar::ResultText(g.values.mass, separator);
  }
  state.totalArea = rebar::ResultText(state.totals.area, separator);
  state.totalMass = rebar::ResultText(state.totals.mass, separator);
  return state;
}

}  // namespace report
