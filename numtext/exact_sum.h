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
  // Adds a finite float that is not negative (a negative zero adds
  // nothing). Anything else ends the program: callers sum values they have
  // checked, and a wrong total must not be shown. Up to 2^64 terms of any
  // size fit.
  void Add(float value);

  // Adds another sum.
  void Add(const ExactSum& other);

  bool IsZero() const;

  // The sum in `format` (General or Fixed; anything else ends the program),
  // as FormatText writes a value: the exact decimal expansion rounded half up
  // to 18 significant digits, then to the format's digits.
  //   ten times 0.1f (0.100000001490116119384765625), General(18), '.'
  //     -> "1.00000001490116119"
  //   10^6 times 1.131f, Fixed(7, 3), ','  -> "1131000,000"
  //   nothing added, Fixed(7, 3), '.'      -> "0.000"
  std::string Text(const TextFormat& format, char separator) const;

  bool operator==(const ExactSum&) const = default;

 private:
  // The sum in units of 2^-149, the least subnormal float: the largest float
  // is below 2^277 of them, so 6 x 64 bits hold 2^64 of the largest.
  static constexpr std::size_t kLimbs = 6;
  void AddAt(std::size_t limb, std::uint64_t value);
  std::array<std::uint64_t, kLimbs> units_{};
};

}  // namespace numtext
