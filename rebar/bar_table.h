// Reinforcing bars by nominal diameter: area of one bar and mass per metre.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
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

  // The row of a diameter index 0..22. Any other index is refused in every
  // build: std::out_of_range is thrown.
  //   Row(12) -> {"25", 4.909f, 3.84f};  Row(23) -> throws
  static const BarRow& Row(int diameterIndex);

  // The index of a nominal diameter written as the list shows it; nullopt
  // for any other text.
  //   IndexOf("25") -> 12;  IndexOf("26") -> nullopt;  IndexOf("025") -> nullopt
  static std::optional<int> IndexOf(std::string_view diameter);

  // Diameter texts in index order: "3", "4", ... "80".
  static std::vector<std::string> DiameterTexts();
};

}  // namespace rebar
