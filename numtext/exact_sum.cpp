#include "numtext/exact_sum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "numtext/decimal_digits.h"
#include "numtext/wide_unsigned.h"

namespace numtext {
namespace {

// 2^-149 = 5^149 x 10^-149: the sum's units times 5^149 are its decimal
// digits with the point 149 places from the right.
constexpr int kUnitDecimals = 149;
// 5^27 is the largest power of five below 2^64.
constexpr int kFivesAtOnce = 27;
constexpr std::uint64_t kFiveTo27 = 7450580596923828125ULL;

// The sum's units (below 2^384) times 5^149 (below 2^347).
using Wide = detail::WideUnsigned<24>;
// Most decimal digits of such a product.
constexpr int kMostDigits = 24 * 32 * 30103 / 100000 + 1;

void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "numtext: %s\n", what);
    std::abort();
  }
}

std::uint64_t PowerOfFive(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 5;
  return power;
}

}  // namespace

void ExactSum::Add(float value) {
  if (std::isnan(value)) {
    notANumber_ = true;
    return;
  }
  if (std::isinf(value)) {
    (value > 0 ? positiveInfinity_ : negativeInfinity_) = true;
    return;
  }
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  std::uint64_t mantissa = bits & 0x7FFFFF;
  // A normal float is (2^23 + fraction) x 2^(biased - 150), that is that many
  // units shifted left by biased - 1; a subnormal one is its fraction in units.
  int shift = 0;
  if (biased != 0) {
    mantissa |= 0x800000;
    shift = static_cast<int>(biased) - 1;
  }
  const auto limb = static_cast<std::size_t>(shift / 64);
  const int offset = shift % 64;
  // The mantissa's 24 bits shifted by up to 63 reach into the next limb.
  const std::uint64_t low = mantissa << offset;
  const std::uint64_t high = offset > 40 ? mantissa >> (64 - offset) : 0;
  if (std::signbit(value)) {
    SubtractAt(limb, low);
    SubtractAt(limb + 1, high);
  } else {
    AddAt(limb, low);
    AddAt(limb + 1, high);
  }
}

// Adds `value` at `limb` and carries; a carry out of the top limb is the
// two's complement's own.
void ExactSum::AddAt(std::size_t limb, std::uint64_t value) {
  for (std::size_t i = limb; value != 0 && i < kLimbs; ++i) {
    units_[i] += value;
    value = units_[i] < value ? 1 : 0;
  }
}

void ExactSum::SubtractAt(std::size_t limb, std::uint64_t value) {
  for (std::size_t i = limb; value != 0 && i < kLimbs; ++i) {
    const std::uint64_t before = units_[i];
    units_[i] -= value;
    value = before < value ? 1 : 0;
  }
}

void ExactSum::Add(const ExactSum& other) {
  // Limb by limb, each with its carry.
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < kLimbs; ++i) {
    const std::uint64_t before = units_[i];
    const std::uint64_t add = other.units_[i] + carry;
    units_[i] = before + add;
    carry = (add < carry || units_[i] < before) ? 1 : 0;
  }
  positiveInfinity_ = positiveInfinity_ || other.positiveInfinity_;
  negativeInfinity_ = negativeInfinity_ || other.negativeInfinity_;
  notANumber_ = notANumber_ || other.notANumber_;
}

std::string ExactSum::Text(const TextFormat& format, char separator) const {
  Require(format.style == TextFormat::Style::General || format.style == TextFormat::Style::Fixed,
          "an exact sum is written in a General or Fixed format");
  if (notANumber_ || (positiveInfinity_ && negativeInfinity_)) return "NAN";
  if (positiveInfinity_) return "INF";
  if (negativeInfinity_) return "-INF";
  const bool negative = IsNegative();
  std::array<std::uint64_t, kLimbs> magnitude = units_;
  if (negative) {
    // The two's complement: every bit flipped, then one added.
    std::uint64_t carry = 1;
    for (std::uint64_t& limb : magnitude) {
      limb = ~limb + carry;
      carry = (carry != 0 && limb == 0) ? 1 : 0;
    }
  }
  const bool zero =
      std::all_of(magnitude.begin(), magnitude.end(), [](std::uint64_t limb) { return limb == 0; });
  detail::DecimalDigits d;
  if (!zero) {
    Wide n;
    for (std::size_t i = kLimbs; i-- > 0;) {
      n.ShiftLeft(64);  // an empty top half at first
      n.Add(Wide(magnitude[i]));
    }
    int fives = kUnitDecimals;
    for (; fives >= kFivesAtOnce; fives -= kFivesAtOnce) n.Multiply(kFiveTo27);
    n.Multiply(PowerOfFive(fives));

    // Every digit, least significant first, nine at a time.
    char all[kMostDigits + 9];
    int count = 0;
    while (!n.IsZero()) {
      std::uint32_t group = n.DivideBy(1'000'000'000U);
      for (int k = 0; k < 9; ++k, group /= 10) all[count++] = static_cast<char>('0' + group % 10);
    }
    while (all[count - 1] == '0') --count;  // the last group's leading zeros

    // 18 digits from the top, rounded half up on the exact rest: the 19th
    // digit alone decides, as every later one only adds less than half.
    d.count = detail::kMaxDigits;
    d.exponent = count - kUnitDecimals;
    for (int i = 0; i < detail::kMaxDigits; ++i) {
      const int at = count - 1 - i;
      d.digits[i] = at >= 0 ? all[at] : '0';
    }
    const int next = count - 1 - detail::kMaxDigits;
    if (next >= 0 && all[next] >= '5') {
      int i = detail::kMaxDigits - 1;
      while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
      if (i >= 0) {
        ++d.digits[i];
      } else {
        d.digits[0] = '1';
        ++d.exponent;
      }
    }
  }
  char text[kFormatTextMax];
  const char* end = nullptr;
  if (format.style == TextFormat::Style::Fixed) {
    end = detail::WriteFixedDigits(text, d, negative, format.precision, format.decimals, separator);
  } else if (d.count == 0) {
    text[0] = '0';
    end = text + 1;
  } else {
    end = detail::WriteGeneralDigits(text, d, negative, format.precision, separator);
  }
  return std::string(static_cast<const char*>(text), end);
}

}  // namespace numtext
