// The exact sum of many single-precision values, and its text by the
// writers' rule: a total of a long bar schedule that loses nothing to the
// order or the number of its terms.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "numtext/text_format.h"

namespace numtext {

class ExactSum {
 public:
  // Adds a float. Finite values of either sign are summed exactly (up to
  // 2^64 terms of any size); an infinity or NaN makes the sum what IEEE
  // arithmetic makes of it: an infinity of its sign, NaN for NaN or for
  // infinities of both signs.
  void Add(float value);

  // Adds another sum.
  void Add(const ExactSum& other);

  // The sum in `format` (General or Fixed; anything else ends the program),
  // as FormatText writes a value: the exact decimal expansion rounded half up
  // to 18 significant digits, then to the format's digits; "INF", "-INF" or
  // "NAN" when the sum is not finite.
  //   ten times 0.1f (0.100000001490116119384765625), General(18), '.'
  //     -> "1.00000001490116119"
  //   10^6 times 1.131f, Fixed(7, 3), ','  -> "1131000,000"
  //   nothing added, Fixed(7, 3), '.'      -> "0.000"
  //   2.5f and -2.5f, Fixed(7, 3), '.'       -> "0.000"
  std::string Text(const TextFormat& format, char separator) const;

  bool operator==(const ExactSum&) const = default;

 private:
  // The finite terms' sum in units of 2^-149, the least subnormal float, in
  // two's complement: the largest float is below 2^277 units, so 6 x 64 bits
  // hold 2^64 of the largest of either sign.
  static constexpr std::size_t kLimbs = 6;
  void AddAt(std::size_t limb, std::uint64_t value);
  void SubtractAt(std::size_t limb, std::uint64_t value);
  bool IsNegative() const { return (units_[kLimbs - 1] >> 63) != 0; }

  std::array<std::uint64_t, kLimbs> units_{};
  bool positiveInfinity_ = false;
  bool negativeInfinity_ = false;
  bool notANumber_ = false;
};

}  // namespace numtext
