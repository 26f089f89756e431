// The decimal digit string of a finite non-zero value, shared by the writers.
#pragma once

#include <string>

namespace numtext::detail {

// value = 0.d1 d2 ... dn x 10^exponent, d1 != 0; `digits` holds '0'..'9'.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

inline constexpr int kMaxDigits = 18;

// The exact decimal expansion of |value| rounded half up to 18 significant
// digits. `value` must be finite and non-zero.
//   0.1  -> {"100000000000000001", 0}
//   5.33 -> {"533000000000000000", 1}
DecimalDigits EighteenDigits(double value);

// Keeps the first `count` digits (0 <= count <= size), rounding half up on
// the first dropped one. A carry out of the first digit gives "1" followed by
// zeros and raises the exponent. A count of zero keeps nothing unless the
// first digit is 5 or more, which rounds up to one unit of the digit before
// it: {"1", exponent + 1}. Nothing kept leaves `digits` empty.
//   {"149", 1}, 2 -> {"15", 1};  {"996", 0}, 2 -> {"10", 1};
//   {"6", -2}, 0 -> {"1", -1}
void RoundHalfUp(DecimalDigits& d, int count);

// Removes trailing '0' digits.
void DropTrailingZeros(DecimalDigits& d);

// The exponent form of the digits: the first digit, the separator and the
// rest if any, "E", then the exponent e - 1 with "-" when negative.
//   {"15", 21}, '.' -> "1.5E20";  {"1", -4}, ',' -> "1E-5"
std::string ExponentForm(const DecimalDigits& d, char separator);

}  // namespace numtext::detail
