#include "numtext/decimal_digits.h"

#include <algorithm>
#include <array>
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

#if defined(__SIZEOF_INT128__)
// Values shown by the calculator are floats widened to double: their exact
// decimal expansion fits in 128 bits for all but the smallest, and its 18
// digits come from one division instead of a 17-digit to_chars (a third of
// the instructions). Compilers without a 128-bit integer take to_chars.
__extension__ typedef unsigned __int128 Unsigned128;

// m x 5^44 < 2^24 x 5^44 < 2^128: a float below 2^-44 times its odd
// significand needs more.
constexpr int kMostFivesOfSingle = 44;
constexpr int kMostTensOf128 = 38;  // 10^38 < 2^128 < 10^39

// base^0 .. base^(N - 1).
template <std::size_t N>
constexpr std::array<Unsigned128, N> PowersOf(unsigned base) {
  std::array<Unsigned128, N> powers{};
  Unsigned128 power = 1;
  for (Unsigned128& p : powers) {
    p = power;
    power *= base;
  }
  return powers;
}
constexpr auto kPowersOfFive = PowersOf<kMostFivesOfSingle + 1>(5);
constexpr auto kPowersOfTen = PowersOf<kMostTensOf128 + 1>(10);

// "00" to "99", two characters each.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Exactly nine digits of v < 10^9, leading zeros included, two at a time in
// 32-bit arithmetic.
void WriteNineDigits(char* out, std::uint32_t v) {
  for (int i = 7; i > 0; i -= 2) {
    const std::size_t pair = v % 100;
    v /= 100;
    out[i] = kDigitPairs[2 * pair];
    out[i + 1] = kDigitPairs[2 * pair + 1];
  }
  out[0] = static_cast<char>('0' + v);
}

int BitLength(Unsigned128 n) {
  const auto high = static_cast<std::uint64_t>(n >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(n));
}

// EighteenDigits of a finite non-zero magnitude that is exactly a float, from
// its exact decimal expansion: magnitude = n x 10^-k with n = m x 5^k for
// m x 2^-k, or m x 2^e with k = 0. False for any other magnitude, and for
// floats whose n would not fit in 128 bits.
bool SingleEighteenDigits(double magnitude, DecimalDigits& d) {
  const auto single = static_cast<float>(magnitude);
  if (static_cast<double>(single) != magnitude) return false;
  const auto bits = std::bit_cast<std::uint32_t>(single);
  const auto biased = static_cast<int>(bits >> 23);
  std::uint32_t m = bits & 0x7FFFFFU;
  int e = -149;
  if (biased != 0) {
    m |= 0x800000U;
    e = biased - 150;
  }
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  e += zeros;
  Unsigned128 n = 0;
  int k = 0;
  if (e >= 0) {
    n = static_cast<Unsigned128>(m) << e;  // m < 2^24 and e <= 104
  } else {
    k = -e;
    if (k > kMostFivesOfSingle) return false;
    n = m * kPowersOfFive[static_cast<std::size_t>(k)];
  }
  // digits with 10^(digits - 1) <= n < 10^digits; 1233 / 4096 is just below
  // log10(2), so the estimate is the count or one less.
  int digits = BitLength(n) * 1233 >> 12;
  if (n >= kPowersOfTen[static_cast<std::size_t>(digits)]) ++digits;
  std::uint64_t top = 0;
  if (digits <= kMaxDigits) {
    top = static_cast<std::uint64_t>(n) *
          static_cast<std::uint64_t>(kPowersOfTen[static_cast<std::size_t>(kMaxDigits - digits)]);
  } else {
    // Half up on the exact rest: at half or more the digits go up.
    const Unsigned128 unit = kPowersOfTen[static_cast<std::size_t>(digits - kMaxDigits)];
    top = static_cast<std::uint64_t>(n / unit);
    const Unsigned128 rest = n % unit;
    if (rest >= unit - rest) ++top;
    if (top == kTenTo18) {
      top = kTenTo18 / 10;
      ++digits;
    }
  }
  d.count = kMaxDigits;
  d.exponent = digits - k;
  // 10^17 <= top < 10^18: two runs of nine digits.
  constexpr std::uint64_t kTenTo9 = 1'000'000'000;
  WriteNineDigits(d.digits, static_cast<std::uint32_t>(top / kTenTo9));
  WriteNineDigits(d.digits + 9, static_cast<std::uint32_t>(top % kTenTo9));
  return true;
}
#else
bool SingleEighteenDigits(double, DecimalDigits&) { return false; }
#endif

}  // namespace

DecimalDigits EighteenDigits(double value) {
  const double magnitude = std::fabs(value);
  DecimalDigits d;
  if (SingleEighteenDigits(magnitude, d)) return d;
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
