// Area and mass of up to five groups of reinforcing bars, texts in and out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rebar/bar_table.h"

namespace rebar {

inline constexpr int kGroupCount = 5;

// One group as the page holds it: a diameter index (0..22) and the count and
// length (mm) texts as typed or pasted.
struct GroupInput {
  int diameterIndex = 0;
  std::string count;
  std::string length;
};

// What the page shows for one group after a recalculation. `count` and
// `length` are the field texts afterwards: unchanged when readable, "0" when
// they had to be reset.
struct GroupTexts {
  std::string count;
  std::string length;
  std::string area;
  std::string mass;

  bool operator==(const GroupTexts&) const = default;
};

struct Recalculation {
  std::array<GroupTexts, kGroupCount> groups;
  std::string totalArea;
  std::string totalMass;

  bool operator==(const Recalculation&) const = default;
};

// A count or length as the calculator uses it: the float nearest to the
// number written (ReadSingle). Fails (nullopt) when the text is unreadable or
// its value does not fit in single precision; the field is then reset to "0".
//   ReadQuantity("2,5", ',') -> 2.5f;  ReadQuantity("", '.') -> nullopt
//   ReadQuantity("1e39", '.') -> nullopt
std::optional<float> ReadQuantity(std::string_view text, char separator);

// Millimetres to metres in the mass of a group: the double-precision
// constant 0.001.
inline constexpr double kMillimetresToMetres = 0.001;

// Area (cm2) and mass (kg) of one group.
struct GroupValues {
  float area;
  float mass;
};

// As = area x count and M = ((mass x count) x length) x 0.001 (0.001 the
// double-precision constant), each the float nearest to the exact product,
// rounded once (an infinity when it overflows).
//   GroupOf(Row(12), 1, 1000) -> {4.909f, 3.84f}
GroupValues GroupOf(const BarRow& bar, float count, float length);

// The totals of groups taken in order, formed as the page forms them: each
// sum stored in single precision, so any sequence of groups gives the same
// totals wherever it is summed.
//   after t.Add(a), t.Add(b): t.area == SingleOfSum(SingleOfSum(0, a.area), b.area)
struct Totals {
  float area = 0.0f;
  float mass = 0.0f;

  void Add(const GroupValues& group);
};

// The text of an area or a mass, of a group or a total, as the page shows it:
// the result format of the page's columns (FixedText, 7 digits, 3 decimals).
//   ResultText(3.84f, ',') -> "3,840";  ResultText(1e7f, '.') -> "1E7"
std::string ResultText(float value, char separator);

// The whole recalculation, groups in order 1 to 5: each count and length is
// read (an unreadable one becomes "0" and counts as 0), each group's area and
// mass and the two single-precision totals are shown in the result format
// of the page's columns (page_fields.h: FixedText with 7 digits and 3
// decimals). A diameter index outside 0..22 is refused: std::out_of_range.
//   one bar of 25 mm, 1000 mm long, the rest zero ->
//     group 1 {"1", "1000", "4.909", "3.840"}, totals "4.909", "3.840"
Recalculation Recalculate(const std::array<GroupInput, kGroupCount>& groups, char separator);

}  // namespace rebar
