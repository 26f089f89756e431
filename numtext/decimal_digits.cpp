#include "numtext/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace numtext::detail {
namespace {

// When the exact decimal expansion of `magnitude` has exactly 19
// significant digits and the last is 5, that is when rounding to 18 digits
// is a true tie, returns those 19 digits as an integer and sets `exponent`
// so that magnitude = 0.<digits> x 10^exponent; otherwise returns 0.
//
// With magnitude = m x 2^k, m odd: for k >= 0 the value is an integer of at
// most 16 significant digits (m < 2^53), so no tie. For k < 0 it is
// m x 5^-k x 10^k, whose digits m x 5^-k end in 5 and number at least
// 20 once -k > 27.
std::uint64_t TieDigits(double magnitude, int& exponent) {
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
  int k = -1074;
  if (biased != 0) {
    m |= std::uint64_t{1} << 52;
    k = biased - 1075;
  }
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  k += zeros;
  if (k >= 0 || k < -27) return 0;
  constexpr std::uint64_t kLow = 1'000'000'000'000'000'000ULL;  // 10^18
  std::uint64_t n = m;
  for (int i = 0; i < -k; ++i) {
    if (n >= 2 * kLow) return 0;  // 20 digits or more
    n *= 5;
  }
  if (n < kLow || n >= 10 * kLow) return 0;
  exponent = 19 + k;
  return n;
}

}  // namespace

DecimalDigits EighteenDigits(double value) {
  const double magnitude = std::fabs(value);
  DecimalDigits d;
  int tie_exponent = 0;
  if (const std::uint64_t tie = TieDigits(magnitude, tie_exponent)) {
    // A tie rounds up: drop the 5 and add one, carrying into a new digit
    // only from 999...95.
    const std::uint64_t up = tie / 10 + 1;
    d.digits = std::to_string(up);
    d.exponent = tie_exponent;
    if (d.digits.size() > static_cast<std::size_t>(kMaxDigits)) {
      d.digits.pop_back();
      ++d.exponent;
    }
    return d;
  }
  // Anywhere else rounding to nearest, as to_chars does on the exact
  // value, and rounding half up give the same 18 digits:
  // "d.ddddddddddddddddde+XX".
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kMaxDigits - 1);
  d.digits.resize(kMaxDigits);
  d.digits[0] = buffer[0];
  std::copy(buffer + 2, buffer + 1 + kMaxDigits, d.digits.begin() + 1);
  // The exponent: a sign and at least two digits.
  const char* p = buffer + 2 + kMaxDigits;  // past the 'e'
  const bool negative = *p == '-';
  int power = 0;
  for (++p; p != result.ptr; ++p) power = power * 10 + (*p - '0');
  d.exponent = (negative ? -power : power) + 1;
  return d;
}

void RoundHalfUp(DecimalDigits& d, int count) {
  const auto n = static_cast<std::size_t>(count);
  if (n >= d.digits.size()) return;
  const bool up = d.digits[n] >= '5';
  d.digits.resize(n);
  if (!up) return;
  std::size_t i = n;
  while (i > 0 && d.digits[i - 1] == '9') {
    d.digits[i - 1] = '0';
    --i;
  }
  if (i == 0) {
    // Carry out of the first kept digit (or nothing was kept): one unit of
    // the next higher place.
    d.digits.insert(d.digits.begin(), '1');
    if (n > 0) d.digits.pop_back();
    ++d.exponent;
  } else {
    ++d.digits[i - 1];
  }
}

void DropTrailingZeros(DecimalDigits& d) {
  const auto last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

std::string ExponentForm(const DecimalDigits& d, char separator) {
  std::string text;
  // A sign in front, the separator, "E-" and up to four exponent digits.
  text.reserve(d.digits.size() + 8);
  text.push_back(d.digits[0]);
  if (d.digits.size() > 1) {
    text.push_back(separator);
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('E');
  const int power = d.exponent - 1;
  if (power < 0) text.push_back('-');
  char buffer[12];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(power)).ptr;
  text.append(buffer, end);
  return text;
}

}  // namespace numtext::detail
