// Area and mass of up to five groups of reinforcing bars, texts in and out.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/exact_sum.h"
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

// The totals of groups taken in order. Up to the page's kGroupCount groups
// they are formed as the page forms them, each sum stored in single
// precision, so the command line shows the window's very totals. Beyond,
// they are the exact sums of the groups' values (the values whose texts the
// groups show), rounded once when written: a single-precision running sum of
// a long schedule drifts (10^6 groups of 1.131 cm2 would come to 1125849).
//   five groups: AreaText == ResultText(SingleOfSum(...SingleOfSum(0, a1)..., a5))
//   10^6 x {1.131f, 0.888f}: AreaText(',') -> "1131000,000", MassText -> "888000,000"
class Totals {
 public:
  void Add(const GroupValues& group);

  // The groups added so far.
  std::size_t Count() const { return count_; }

  // The totals in the result format of the page's columns (ResultText),
  // formed as the page forms them when the totals hold up to kGroupCount
  // groups, exactly beyond.
  std::string AreaText(char separator) const { return AreaText(separator, count_); }
  std::string MassText(char separator) const { return MassText(separator, count_); }
  // The same by the rule for a sum of `groups` groups, of which these
  // totals hold a part: the sums of one diameter in a schedule follow the
  // schedule's rule.
  std::string AreaText(char separator, std::size_t groups) const;
  std::string MassText(char separator, std::size_t groups) const;

 private:
  std::size_t count_ = 0;
  // The page's single-precision sums, and the exact ones.
  float pageArea_ = 0.0f;
  float pageMass_ = 0.0f;
  numtext::ExactSum area_;
  numtext::ExactSum mass_;
};

// The text of an area or a mass, of a group or a total, as the page shows it:
// the result format of the page's columns (FixedText, 7 digits, 3 decimals).
//   ResultText(3.84f, ',') -> "3,840";  ResultText(1e7f, '.') -> "1E7"
std::string ResultText(float value, char separator);

// One group as the page works it out: its bar, the count and length read
// (an unreadable one becomes "0" and counts as 0), and its area and mass
// with their texts. A diameter index outside 0..22 is refused:
// std::out_of_range.
//   {12, "07", "x"}, ',' -> bar 25 mm, count "07" (7), length "0" (0),
//                           values {34.363f, 0}, area "34,363", mass "0,000"
struct WorkedGroup {
  const BarRow* bar = nullptr;
  GroupTexts texts;    // count and length as the fields show them afterwards
  float count = 0.0f;  // the numbers used
  float length = 0.0f;
  GroupValues values{};
};
WorkedGroup WorkOut(const GroupInput& group, char separator);

// The whole recalculation, groups in order 1 to 5: each count and length is
// read (an unreadable one becomes "0" and counts as 0), each group's area and
// mass and the two single-precision totals are shown in the result format
// of the page's columns (page_fields.h: FixedText with 7 digits and 3
// decimals). A diameter index outside 0..22 is refused: std::out_of_range.
//   one bar of 25 mm, 1000 mm long, the rest zero ->
//     group 1 {"1", "1000", "4.909", "3.840"}, totals "4.909", "3.840"
Recalculation Recalculate(const std::array<GroupInput, kGroupCount>& groups, char separator);

}  // namespace rebar
