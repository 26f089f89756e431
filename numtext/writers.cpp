// IntText, GeneralText and FixedText.
#include <algorithm>
#include <cmath>
#include <string>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"

namespace numtext {
namespace {

using detail::DecimalDigits;

constexpr int kMinPrecision = 2;
// More decimal places to the left of the point than any double has.
constexpr int kNoDigits = 400;
// Room for a sign, 18 digits, the separator and three leading zeros.
constexpr std::size_t kTextRoom = 24;

// The texts of values that have no digits.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// The digit at position i, or '0' past the end of the kept digits.
char DigitAt(const DecimalDigits& d, int i) {
  return i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
}

// The text with "-" in front when negative; ExponentForm leaves room for it.
std::string Signed(bool negative, std::string text) {
  if (negative) text.insert(text.begin(), '-');
  return text;
}

}  // namespace

std::string IntText(long long n) { return std::to_string(n); }

std::string GeneralText(double value, int precision, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value == 0) return "0";
  const int p = std::clamp(precision, kMinPrecision, detail::kMaxDigits);

  DecimalDigits d = detail::EighteenDigits(value);
  detail::RoundHalfUp(d, p);
  detail::DropTrailingZeros(d);

  const int e = d.exponent;
  const int count = static_cast<int>(d.digits.size());
  if (e < -3 || e > p) return Signed(value < 0, detail::ExponentForm(d, separator));
  std::string text;
  // Sign, 18 digits, separator, leading zeros: one allocation at most.
  text.reserve(kTextRoom);
  if (value < 0) text += '-';
  if (e <= 0) {
    text += '0';
    text += separator;
    text.append(static_cast<std::size_t>(-e), '0');
    text += d.digits;
  } else {
    for (int i = 0; i < e; ++i) text += DigitAt(d, i);
    if (count > e) {
      text += separator;
      text.append(d.digits, static_cast<std::size_t>(e), std::string::npos);
    }
  }
  return text;
}

std::string FixedText(double value, int precision, int digits, char separator) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  const int p = std::clamp(precision, kMinPrecision, detail::kMaxDigits);
  // A negative count rounds to tens, hundreds and so on; below -kNoDigits
  // nothing of any double is left, and the bound keeps e + D in range.
  const int decimals = std::clamp(digits, -kNoDigits, detail::kMaxDigits);

  DecimalDigits d;
  if (value != 0) {
    d = detail::EighteenDigits(value);
    const int keep = std::min(p, d.exponent + decimals);
    if (keep < 0) {
      d.digits.clear();
    } else {
      detail::RoundHalfUp(d, keep);
    }
  }
  // Nothing kept, or only zeros: the value is zero and carries no sign.
  const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
  const int e = d.exponent;
  if (!zero && e > p) {
    detail::DropTrailingZeros(d);
    return Signed(value < 0, detail::ExponentForm(d, separator));
  }
  std::string text;
  text.reserve(kTextRoom + static_cast<std::size_t>(std::max(decimals, 0)));
  if (value < 0 && !zero) text += '-';
  if (zero || e <= 0) {
    text += '0';
  } else {
    for (int i = 0; i < e; ++i) text += DigitAt(d, i);
  }
  if (decimals > 0) {
    text += separator;
    // Decimal place k (1-based) holds digit index e + k - 1.
    for (int k = 1; k <= decimals; ++k) {
      const int i = e + k - 1;
      text += (zero || i < 0) ? '0' : DigitAt(d, i);
    }
  }
  return text;
}

}  // namespace numtext
