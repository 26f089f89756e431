// Number texts: the one set of rules by which every number the program shows
// becomes text, and every number it reads back becomes a value.
//
// All functions are pure: the decimal separator is an argument, nothing reads
// the locale or any global state, nothing throws.
//
// Digits of a value. A finite non-zero value is first written as its exact
// decimal expansion rounded half up to 18 significant digits d1..d18 with a
// decimal exponent e such that value = 0.d1d2..d18 x 10^e and d1 != 0
// (5.33 has e = 1, 0.85 has e = 0, 0.052 has e = -1). Every later rounding
// works on that 18-digit string and rounds half up: a dropped first digit of
// 5 or more increments the kept digits, carrying as far as needed. This is
// deliberately not printf-style rounding of the binary value at P digits,
// which rounds half to even and differs exactly at ties.
//
// Texts for values that are not finite: "INF" and "-INF" for the infinities,
// "NAN" for not-a-number, whatever the precision, digits or separator. They
// are plain ASCII so a user can read and copy them anywhere.
#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/single_rounding.h"

namespace numtext {

// Most significant digits a text shows: precisions are clamped to 2..18.
inline constexpr int kMaxPrecision = 18;
// Most decimals FixedText shows.
inline constexpr int kMaxDecimals = 18;
// Most digits of the power of ten in an exponent form: every finite
// non-zero double lies between 4.9E-324 and 1.8E308.
inline constexpr int kMaxExponentDigits = 3;

// The longest text each writer can return, for a caller's buffer: a sign
// and 19 digits; a sign, 18 digits, the separator, "E-" and three exponent
// digits; a sign, 18 whole digits, the separator and 18 decimals.
//   IntText(-9223372036854775807 - 1)             -> 20 characters
//   GeneralText(-4.9406564584124654e-324, 18, '.') -> "-4.94065645841246544E-324", 25
//   FixedText(-1.2345678901234567e17, 18, 18, '.') -> 38 characters
inline constexpr std::size_t kIntTextMax = std::numeric_limits<long long>::digits10 + 2;
inline constexpr std::size_t kGeneralTextMax = 1 + kMaxPrecision + 3 + kMaxExponentDigits;
inline constexpr std::size_t kFixedTextMax = 1 + kMaxPrecision + 1 + kMaxDecimals;

// The integer in plain decimal digits, "-" in front when negative, no
// grouping.
//   IntText(24)  -> "24"
//   IntText(-7)  -> "-7"
std::string IntText(long long n);

// The shortest text with at most `precision` significant digits (clamped to
// 2..18), no trailing zeros after the separator and never ending in it.
// Zero (either sign) gives "0". With e the decimal exponent after rounding,
// the positional form is used while -3 <= e <= precision, otherwise the
// exponent form: first digit, separator and remaining digits if any, "E",
// "-" for a negative exponent, the exponent's digits.
//   GeneralText(0.85, 15, ',')      -> "0,85"
//   GeneralText(1.5 / 0.94, 3, '.') -> "1.6"
//   GeneralText(1e7, 7, '.')        -> "1E7"
//   GeneralText(0.00001, 15, '.')   -> "1E-5"
std::string GeneralText(double value, int precision, char separator);

// Exactly `digits` decimals (at most kMaxDecimals) with at most `precision`
// significant digits (clamped to 2..18); positions past the significant
// digits are filled with zeros. A count of zero or less shows no separator,
// and a negative count rounds to that many places left of the point (tens
// for -1). A value that rounds to nothing at this many decimals is zero and
// is shown without a sign. When the whole part needs more than `precision`
// digits the text is in the exponent form of GeneralText with the kept
// digits.
//   FixedText(16.0 / 3, 7, 2, '.')  -> "5.33"
//   FixedText(0.0, 7, 3, ',')       -> "0,000"
//   FixedText(12345.678, 7, 3, '.') -> "12345.680"
//   FixedText(1e7, 7, 3, '.')       -> "1E7"
//   FixedText(15.0, 7, -1, '.')     -> "20"
std::string FixedText(double value, int precision, int digits, char separator);

// The same texts written into a caller's buffer, for callers that write many
// numbers and want no heap at all: each writes exactly the text of its
// std::string counterpart above at `first`, with no terminating NUL and
// nothing past its end, and returns {end of the text, std::errc()}. When
// the text is longer than last - first it writes nothing and returns {last,
// std::errc::value_too_large}, as std::to_chars does. A buffer of the
// matching k...TextMax characters always suffices.
//   char b[kFixedTextMax];
//   WriteGeneralText(b, b + sizeof b, 0.85, 15, ',')  -> "0,85", {b + 4, errc()}
//   WriteFixedText(b, b + 4, 0.0, 7, 3, '.')          -> nothing, {b + 4, value_too_large}
//                                                        ("0.000" needs 5)
//   WriteIntText(b, b + 2, -7)                        -> "-7", {b + 2, errc()}
std::to_chars_result WriteIntText(char* first, char* last, long long n);
std::to_chars_result WriteGeneralText(char* first, char* last, double value, int precision,
                                      char separator);
std::to_chars_result WriteFixedText(char* first, char* last, double value, int precision,
                                    int digits, char separator);

// Reads a number: leading plain spaces, an optional "+" or "-", a run of
// digits optionally followed by the separator and a second run (at least a
// digit or the separator must be there), an optional "E" or "e" with an
// optional sign and a run of digits (none counts as 0), trailing plain
// spaces, and nothing else. The value is the correctly rounded double of the
// decimal number written. Fails (nullopt) on any other text and when the
// value is beyond the double range; a value too small for a double reads as
// zero of its sign. Never reads past the view, never throws.
//   ReadNumber(" 007 ", '.') -> 7
//   ReadNumber("2,5", ',')   -> 2.5
//   ReadNumber("1,5", '.')   -> nullopt
//   ReadNumber("1e", '.')    -> 1
//   ReadNumber(",", ',')     -> 0
inline std::optional<double> ReadNumber(std::string_view text, char separator);

// The single-precision number nearest to the decimal number written, by the
// same grammar as ReadNumber, rounded once from the text (not through the
// double, which would round twice: "16777217.000000001" is just above the
// midpoint of the floats 16777216 and 16777218, its double is the midpoint).
// Fails (nullopt) when the text is unreadable or the nearest float would be
// an infinity; a value too small for a float reads as zero of its sign.
//   ReadSingle("2,5", ',')               -> 2.5f
//   ReadSingle("16777217.000000001", '.') -> 16777218.0f
//   ReadSingle("1e39", '.')              -> nullopt
inline std::optional<float> ReadSingle(std::string_view text, char separator);

namespace detail {

// ReadNumber and ReadSingle as true with the value in `value`, or false
// with `value` left alone. The two public readers are inline wrappers of
// these so that their optional is made where it is used: returned from a
// call, GCC builds it in memory and reloads it whole, which waits for the
// stores just made (a few nanoseconds, up to a third of reading a short
// number).
bool ReadDouble(std::string_view text, char separator, double& value);
bool ReadFloat(std::string_view text, char separator, float& value);

}  // namespace detail

inline std::optional<double> ReadNumber(std::string_view text, char separator) {
  double value = 0;
  if (!detail::ReadDouble(text, separator, value)) return std::nullopt;
  return value;
}

inline std::optional<float> ReadSingle(std::string_view text, char separator) {
  float value = 0;
  if (!detail::ReadFloat(text, separator, value)) return std::nullopt;
  return value;
}

}  // namespace numtext
