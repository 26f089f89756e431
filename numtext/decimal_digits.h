// The decimal digit string of a finite non-zero value, shared by the writers.
// The digits live in a fixed array inside the struct: the writers run once
// for every number shown or streamed, and a heap string here was most of
// their cost above the standard library's conversion.
#pragma once

#include <string_view>

#include "numtext/numtext.h"

namespace numtext::detail {

inline constexpr int kMaxDigits = kMaxPrecision;

// value = 0.d1 d2 ... dn x 10^exponent, d1 != 0; the first `count` places of
// `digits` hold '0'..'9', the rest mean nothing.
struct DecimalDigits {
  char digits[kMaxDigits];
  int count = 0;
  int exponent = 0;

  std::string_view View() const {
    return {digits, static_cast<std::string_view::size_type>(count)};
  }
};

// The exact decimal expansion of |value| rounded half up to 18 significant
// digits. `value` must be finite and non-zero.
//   0.1  -> {"100000000000000006", 0}
//   5.33 -> {"533000000000000000", 1}
DecimalDigits EighteenDigits(double value);

// Keeps the first `keep` digits (0 <= keep <= count), rounding half up on
// the first dropped one. A carry out of the first digit gives "1" followed by
// zeros and raises the exponent. A count of zero keeps nothing unless the
// first digit is 5 or more, which rounds up to one unit of the digit before
// it: {"1", exponent + 1}. Nothing kept leaves the count at zero.
//   {"149", 1}, 2 -> {"15", 1};  {"996", 0}, 2 -> {"10", 1};
//   {"6", -2}, 0 -> {"1", -1}
void RoundHalfUp(DecimalDigits& d, int keep);

// Removes trailing '0' digits.
void DropTrailingZeros(DecimalDigits& d);

// Most characters ExponentForm writes: the first digit, the separator, the
// other digits, "E-" and the exponent's digits. A sign in front is the
// caller's.
inline constexpr int kExponentFormMax = kMaxDigits + 3 + kMaxExponentDigits;

// Writes the exponent form of the digits at `out`, which has room for
// kExponentFormMax characters: the first digit, the separator and the rest
// if any, "E", then the exponent e - 1 with "-" when negative. Returns the
// end of what it wrote.
//   {"15", 21}, '.' -> "1.5E20";  {"1", -4}, ',' -> "1E-5"
char* WriteExponentForm(char* out, const DecimalDigits& d, char separator);

// GeneralText and FixedText written from the 18 digits of a value's
// magnitude rather than from the value, for sums held wider than a double
// (exact_sum.h). `d` is EighteenDigits of a non-zero magnitude, or for
// FixedText a count of zero for zero; `negative` gives the sign. `out` has
// room for kGeneralTextMax or kFixedTextMax characters; the end of the text
// is returned.
//   WriteGeneralDigits(out, EighteenDigits(1.5 / 0.94), false, 3, '.') -> "1.6"
//   WriteFixedDigits(out, EighteenDigits(16.0 / 3), false, 7, 2, ',')  -> "5,33"
char* WriteGeneralDigits(char* out, DecimalDigits d, bool negative, int precision, char separator);
char* WriteFixedDigits(char* out, DecimalDigits d, bool negative, int precision, int digits,
                       char separator);

}  // namespace numtext::detail
