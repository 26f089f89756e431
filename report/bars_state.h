// The calculator's groups worked out once, as the page works them out, for
// the record and the copied table to share.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "rebar/bar_table.h"
#include "rebar/calculator.h"

namespace report {

struct GroupState {
  const rebar::BarRow* bar = nullptr;
  std::string count;   // the count text, "0" when unreadable
  std::string length;  // the length text, "0" when unreadable
  rebar::GroupValues values{};
  std::string area;  // the texts the page shows
  std::string mass;
};

struct BarsState {
  std::vector<GroupState> groups;
  rebar::Totals totals;
  std::string totalArea;
  std::string totalMass;
};

// Each group's bar, count, length, area and mass, and the totals formed in
// order, by the calculator's own functions (ReadQuantity, GroupOf, Totals,
// ResultText): for the page's five groups the texts of rebar::Recalculate.
// Throws std::out_of_range for a diameter index outside 0..22.
BarsState WorkOut(std::span<const rebar::GroupInput> groups, char separator);

}  // namespace report
