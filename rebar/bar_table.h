// Reinforcing bars by nominal diameter: area of one bar and mass per metre.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace rebar {

struct BarRow {
  const char* diameter;  // nominal diameter in mm, as listed
  float area;            // cross-section area of one bar, cm2
  float massPerMetre;    // kg/m, table values rather than area x density
};

class BarTable {
 public:
  static constexpr int kRowCount = 23;

  // The rows in diameter-index order, 3 mm first.
  static const std::array<BarRow, kRowCount>& Rows();

  // The row of a diameter index; the index must be 0..22.
  //   Row(12) -> {"25", 4.909f, 3.84f}
  static const BarRow& Row(int diameterIndex);

  // Diameter texts in index order: "3", "4", ... "80".
  static std::vector<std::string> DiameterTexts();
};

}  // namespace rebar
