#include "numtext/decimal_digits.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace numtext::detail {
namespace {

constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;
constexpr std::uint64_t kTenTo19 = 10 * kTenTo18;

// Beyond this many factors of five no tie has 19 digits (see TieDigits).
constexpr int kMostFives = 27;

// 5^j for j = 0..kMostFives, and the largest m for which m x 5^j stays
// below 10^19, so that the product can be formed without overflow.
struct Fives {
  std::uint64_t power[kMostFives + 1];
  std::uint64_t limit[kMostFives + 1];
};
constexpr Fives kFives = [] {
  Fives f{};
  std::uint64_t power = 1;
  for (int j = 0; j <= kMostFives; ++j) {
    f.power[j] = power;
    f.limit[j] = (kTenTo19 - 1) / power;
    power *= 5;
  }
  return f;
}();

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
  if (k >= 0 || k < -kMostFives || m > kFives.limit[-k]) return 0;
  const std::uint64_t n = m * kFives.power[-k];
  if (n < kTenTo18) return 0;
  exponent = 19 + k;
  return n;
}

}  // namespace

DecimalDigits EighteenDigits(double value) {
  const double magnitude = std::fabs(value);
  DecimalDigits d;
  d.count = kMaxDigits;
  int tie_exponent = 0;
  if (const std::uint64_t tie = TieDigits(magnitude, tie_exponent)) {
    // A tie rounds up: drop the 5 and add one. That gives 18 digits, or
    // from 999...95 a carry into a 19th, 10^18, which is "1" and 17 zeros
    // one place higher.
    std::uint64_t up = tie / 10 + 1;
    d.exponent = tie_exponent;
    if (up == kTenTo18) {
      up /= 10;
      ++d.exponent;
    }
    std::to_chars(d.digits, d.digits + kMaxDigits, up);  // 10^17 <= up < 10^18
    return d;
  }
  // Anywhere else rounding to nearest, as to_chars does on the exact
  // value, and rounding half up give the same 18 digits:
  // "d.ddddddddddddddddde+XX".
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                    std::chars_format::scientific, kMaxDigits - 1);
  d.digits[0] = buffer[0];
  std::copy(buffer + 2, buffer + 1 + kMaxDigits, d.digits + 1);
  // The exponent: a sign and two or three digits.
  const char* p = buffer + 2 + kMaxDigits;  // past the 'e'
  int power = (p[1] - '0') * 10 + (p[2] - '0');
  if (result.ptr - p == 4) power = power * 10 + (p[3] - '0');
  d.exponent = (*p == '-' ? -power : power) + 1;
  return d;
}

void RoundHalfUp(DecimalDigits& d, int keep) {
  if (keep >= d.count) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (keep == 0) {
    // Nothing kept: one unit of the place before the first digit, or nothing.
    if (up) {
      d.digits[0] = '1';
      d.count = 1;
      ++d.exponent;
    }
    return;
  }
  // Half the values round up, so the rounding is added rather than branched
  // on; only a carry past a 9 needs more.
  char& last = d.digits[keep - 1];
  last = static_cast<char>(last + (up ? 1 : 0));
  if (last <= '9') return;
  int i = keep - 1;
  d.digits[i] = '0';
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i > 0) {
    ++d.digits[i - 1];
    return;
  }
  // A carry out of the first digit (every kept digit is now '0'): one unit
  // of the next higher place.
  d.digits[0] = '1';
  ++d.exponent;
}

void DropTrailingZeros(DecimalDigits& d) {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
}

char* WriteExponentForm(char* out, const DecimalDigits& d, char separator) {
  const std::string_view digits = d.View();
  *out++ = digits[0];
  if (digits.size() > 1) {
    *out++ = separator;
    out = std::copy(digits.begin() + 1, digits.end(), out);
  }
  *out++ = 'E';
  const int power = d.exponent - 1;
  if (power < 0) *out++ = '-';
  return std::to_chars(out, out + kMaxExponentDigits, std::abs(power)).ptr;
}

}  // namespace numtext::detail
