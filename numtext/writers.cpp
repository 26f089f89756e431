// IntText, GeneralText and FixedText, into a caller's buffer or a string.
//
// Each text is built in place by a function that is handed room for the
// longest text it can write; the public functions give it the caller's
// buffer when that is long enough, and otherwise a stack buffer whose text
// is then copied if it fits. A returned std::string is made from a stack
// buffer with one allocation at most, none for texts the string holds
// inline.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"

namespace numtext {
namespace {

using detail::DecimalDigits;

constexpr int kMinPrecision = 2;
// More decimal places to the left of the point than any double has.
constexpr int kNoDigits = 400;

constexpr std::string_view kNaN = "NAN";
constexpr std::string_view kInfinity = "INF";
constexpr std::string_view kNegativeInfinity = "-INF";

// What each form needs at most, against the room the public constants
// promise: a sign before the exponent form; a sign, "0", the separator,
// three zeros and the digits for -3 <= e <= 0; a sign, the digits and the
// separator for 0 < e <= P; a sign, P whole digits, the separator and the
// decimals in FixedText.
static_assert(1 + detail::kExponentFormMax <= kGeneralTextMax);
static_assert(1 + 1 + 1 + 3 + kMaxPrecision <= kGeneralTextMax);
static_assert(1 + kMaxPrecision + 1 <= kGeneralTextMax);
static_assert(kGeneralTextMax <= kFixedTextMax);
static_assert(kNegativeInfinity.size() <= kGeneralTextMax);
static_assert(kMaxDecimals <= detail::kMaxDigits);

// About 10^-(D + 2) for D = 0..kMaxDecimals decimals: a smaller magnitude
// stays below 10^-(D + 1) when rounded to 18 digits, so not even its first
// digit reaches the last decimal place and it is shown as zero without its
// digits being worked out. (The factor of ten leaves room for the inexact
// powers.)
constexpr auto kNothingShown = [] {
  std::array<double, kMaxDecimals + 1> below{};
  double power = 1e-2;
  for (double& b : below) {
    b = power;
    power /= 10;
  }
  return below;
}();

// The texts of values that have no digits.
char* WriteNonFinite(char* out, double value) {
  std::string_view text = kNaN;
  if (!std::isnan(value)) text = value < 0 ? kNegativeInfinity : kInfinity;
  return std::copy(text.begin(), text.end(), out);
}

// The first `count` digits as the whole part, zeros where the kept digits
// run out.
char* WriteWhole(char* out, const DecimalDigits& d, int count) {
  const int kept = std::min(count, d.count);
  out = std::copy(d.digits, d.digits + kept, out);
  return std::fill_n(out, count - kept, '0');
}

// GeneralText at `out`, which has room for kGeneralTextMax characters.
char* General(char* out, double value, int precision, char separator) {
  if (!std::isfinite(value)) return WriteNonFinite(out, value);
  if (value == 0) {
    *out++ = '0';
    return out;
  }
  return detail::WriteGeneralDigits(out, detail::EighteenDigits(value), value < 0, precision,
                                    separator);
}

// FixedText at `out`, which has room for kFixedTextMax characters.
char* Fixed(char* out, double value, int precision, int digits, char separator) {
  if (!std::isfinite(value)) return WriteNonFinite(out, value);
  // Made in place (a copy of the digits just written would stall on them).
  // A value too small to reach the last decimal place is zero without its
  // digits being worked out.
  const int decimals = std::clamp(digits, -kNoDigits, kMaxDecimals);
  const bool shown = value != 0 && !(decimals >= 0 && std::fabs(value) < kNothingShown[decimals]);
  return detail::WriteFixedDigits(out, shown ? detail::EighteenDigits(value) : DecimalDigits{},
                                  value < 0, precision, digits, separator);
}

// Copies the text [text, end) into [first, last) when it fits.
std::to_chars_result Deliver(const char* text, const char* end, char* first, char* last) {
  if (last - first < end - text) return {last, std::errc::value_too_large};
  return {std::copy(text, end, first), std::errc()};
}

}  // namespace

namespace detail {

char* WriteGeneralDigits(char* out, DecimalDigits d, bool negative, int precision, char separator) {
  const int p = std::clamp(precision, kMinPrecision, kMaxPrecision);

  detail::RoundHalfUp(d, p);
  detail::DropTrailingZeros(d);

  if (negative) *out++ = '-';
  const int e = d.exponent;
  if (e < -3 || e > p) return detail::WriteExponentForm(out, d, separator);
  if (e <= 0) {
    *out++ = '0';
    *out++ = separator;
    out = std::fill_n(out, -e, '0');
    return std::copy(d.digits, d.digits + d.count, out);
  }
  out = WriteWhole(out, d, e);
  if (d.count > e) {
    *out++ = separator;
    out = std::copy(d.digits + e, d.digits + d.count, out);
  }
  return out;
}

char* WriteFixedDigits(char* out, DecimalDigits d, bool negative, int precision, int digits,
                       char separator) {
  const int p = std::clamp(precision, kMinPrecision, kMaxPrecision);
  // A negative count rounds to tens, hundreds and so on; below -kNoDigits
  // nothing of any double is left, and the bound keeps e + D in range.
  const int decimals = std::clamp(digits, -kNoDigits, kMaxDecimals);

  if (d.count > 0) {
    const int keep = std::min(p, d.exponent + decimals);
    if (keep < 0) {
      d.count = 0;
    } else {
      detail::RoundHalfUp(d, keep);
    }
  }
  // Nothing kept: the value is zero and carries no sign. (Kept digits start
  // with a non-zero one.)
  const bool zero = d.count == 0;
  const int e = d.exponent;
  if (!zero && e > p) {
    detail::DropTrailingZeros(d);
    if (negative) *out++ = '-';
    return detail::WriteExponentForm(out, d, separator);
  }
  if (negative && !zero) *out++ = '-';
  if (zero || e <= 0) {
    *out++ = '0';
  } else {
    out = WriteWhole(out, d, e);
  }
  if (decimals > 0) {
    *out++ = separator;
    // The decimal places hold digits e .. e + decimals - 1: zeros before
    // the first kept digit and after the last.
    for (int i = e; i < e + decimals; ++i) *out++ = (i >= 0 && i < d.count) ? d.digits[i] : '0';
  }
  return out;
}

}  // namespace detail

std::string IntText(long long n) {
  char text[kIntTextMax];
  return {text, std::to_chars(text, text + sizeof text, n).ptr};
}

std::to_chars_result WriteIntText(char* first, char* last, long long n) {
  // std::to_chars leaves the rest of the buffer unspecified on failure; a
  // stack buffer keeps the promise that a short one is left untouched.
  char text[kIntTextMax];
  return Deliver(text, std::to_chars(text, text + sizeof text, n).ptr, first, last);
}

std::string GeneralText(double value, int precision, char separator) {
  char text[kGeneralTextMax];
  return {text, General(text, value, precision, separator)};
}

std::to_chars_result WriteGeneralText(char* first, char* last, double value, int precision,
                                      char separator) {
  if (last - first >= static_cast<std::ptrdiff_t>(kGeneralTextMax)) {
    return {General(first, value, precision, separator), std::errc()};
  }
  char text[kGeneralTextMax];
  return Deliver(text, General(text, value, precision, separator), first, last);
}

std::string FixedText(double value, int precision, int digits, char separator) {
  char text[kFixedTextMax];
  return {text, Fixed(text, value, precision, digits, separator)};
}

std::to_chars_result WriteFixedText(char* first, char* last, double value, int precision,
                                    int digits, char separator) {
  if (last - first >= static_cast<std::ptrdiff_t>(kFixedTextMax)) {
    return {Fixed(first, value, precision, digits, separator), std::errc()};
  }
  char text[kFixedTextMax];
  return Deliver(text, Fixed(text, value, precision, digits, separator), first, last);
}

}  // namespace numtext
