// Single-precision stores rounded once from the exact result.
//
// Two ways are used, each giving the float nearest the exact result:
// - One operation on two floats (+, -, x, /) computed in double and then
//   stored. A product of two floats is exact in double (24 + 24 <= 53 bits,
//   and the exponents stay far inside the double range). For the others, a
//   format of p' >= 2p + 2 bits rounds the exact result of one basic
//   operation on p-bit numbers so that rounding it again to p bits gives the
//   correctly rounded result (53 >= 2 x 24 + 2); results of floats are never
//   subnormal in double, so the double keeps all 53 bits.
// - Longer formulas are formed exactly as integers: significands multiplied,
//   aligned and subtracted in WideUnsigned, a quotient by long division to
//   64 bits plus a bit that says whether anything is left; then rounded once
//   by RoundToSingle. The quotient and the product of four first try a
//   double computation with a proven error bound, and take the exact form
//   only where that bound cannot tell which float is nearest.
#include "numtext/single_rounding.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numtext/wide_unsigned.h"

// What the two ways above take for granted. A platform without them would
// show other digits, so it must not build.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24,
              "float must be IEEE binary32");
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE binary64");
static_assert(std::numeric_limits<float>::round_style == std::round_to_nearest &&
                  std::numeric_limits<double>::round_style == std::round_to_nearest,
              "arithmetic must round to nearest");
static_assert(FLT_EVAL_METHOD == 0 || FLT_EVAL_METHOD == 1,
              "double arithmetic must be evaluated in double, not in a wider format");
#ifdef __FAST_MATH__
#error "fast-math rounding (flushed subnormals, reassociation) gives other digits"
#endif

namespace numtext {
namespace {

using detail::WideUnsigned;

// value = (-1)^negative x significand x 2^exponent.
struct Binary {
  bool negative;
  std::uint64_t significand;
  int exponent;
};

// The exact binary form of a finite double with the least significand: no
// trailing zero bits, so a float widened to double keeps at most 24 bits.
Binary Decompose(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  if (significand == 0) return {negative, 0, 0};
  const int zeros = std::countr_zero(significand);
  return {negative, significand >> zeros, exponent + zeros};
}

float SignedZero(bool negative) { return negative ? -0.0f : 0.0f; }

// Rounds (-1)^negative x (top + t) x 2^exponent to the nearest float, ties
// to even, where top has bit 63 set and t is 0 when !sticky, strictly between
// 0 and 1 when sticky. Subnormal results come out exactly as IEEE gives
// them; beyond the largest float an infinity.
float RoundToSingle(bool negative, std::uint64_t top, int exponent, bool sticky) {
  const std::uint32_t sign = negative ? 0x80000000U : 0U;
  const int magnitude = exponent + 63;  // 2^magnitude <= value < 2^(magnitude + 1)
  if (magnitude > 127) return std::bit_cast<float>(sign | 0x7F800000U);
  // Weight of the last bit the float keeps: 24 bits, none below 2^-149.
  const int quantum = std::max(magnitude - 23, -149);
  const int drop = quantum - exponent;  // at least 40
  std::uint64_t kept = 0;
  bool up = false;
  if (drop == 64) {
    // Between half the least subnormal and the least subnormal: exactly
    // half is a tie that goes to the even zero.
    up = top > (std::uint64_t{1} << 63) || sticky;
  } else if (drop < 64) {
    kept = top >> drop;
    const std::uint64_t rest = top & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    up = rest > half || (rest == half && (sticky || (kept & 1U) != 0));
  }  // drop > 64: below half the least subnormal, zero
  if (up) ++kept;
  // kept <= 2^24, quantum + 149 <= 253: a carry into bit 24 moves to the next
  // exponent, and past 2^128 the encoding is exactly the infinity's.
  const auto bits =
      (static_cast<std::uint32_t>(quantum + 149) << 23) + static_cast<std::uint32_t>(kept);
  return std::bit_cast<float>(sign | bits);
}

// Rounds (-1)^negative x value x 2^exponent, value not zero.
template <std::size_t Limbs>
float RoundToSingle(bool negative, const WideUnsigned<Limbs>& value, int exponent) {
  const int length = value.BitLength();
  if (length <= 64) {
    const int shift = 64 - length;
    return RoundToSingle(negative, value.BitsFrom(0) << shift, exponent - shift, false);
  }
  const int low = length - 64;
  return RoundToSingle(negative, value.BitsFrom(low), exponent + low, value.AnyBitBelow(low));
}

// The float nearest to q, when q lies within four units in its last place of
// an exact result and no midpoint between two floats lies within 16 such
// units of q: the exact result then rounds to the same float. Nothing for q
// outside the normal floats or close to the largest, or near a midpoint.
std::optional<float> FloatIfClearOfMidpoints(double q) {
  const double magnitude = std::fabs(q);
  if (!(magnitude >= 0x1p-125 && magnitude < 0x1p127)) return std::nullopt;
  // The 29 bits of q that a float drops; a midpoint has exactly 2^28 there.
  constexpr std::uint64_t kDropped = (std::uint64_t{1} << 29) - 1;
  constexpr std::int64_t kMidpoint = std::int64_t{1} << 28;
  const auto dropped = static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(q) & kDropped);
  const std::int64_t distance = dropped > kMidpoint ? dropped - kMidpoint : kMidpoint - dropped;
  if (distance <= 16) return std::nullopt;
  return static_cast<float>(q);
}

// n / (a - b x x) in doubles, when that provably rounds to the same float as
// the exact quotient; nothing when the exact form must decide. The divisor
// d = fma(-b, x, a) is a - b x x rounded once and q = n / d rounded once, so
// while both stay normal q = exact x (1 + e2) / (1 + e1) with |e1|, |e2| <=
// 2^-53, and |q - exact| < 2^-51 |q|: under four units in q's last place.
// When no midpoint between two floats lies within 16 such units of q, the
// exact quotient and q round to the same float. Far the most calls end
// here; the long division is for the few near a midpoint, and the far ends
// of the range.
std::optional<float> QuickQuotientByDifference(double n, double a, double b, float x) {
  const double divisor = std::fma(-b, static_cast<double>(x), a);
  if (!std::isnormal(divisor)) return std::nullopt;
  return FloatIfClearOfMidpoints(n / divisor);
}

// ((a x b) x c) x d in doubles, when that provably rounds to the same float
// as the exact product; nothing when the exact form must decide. a x b of two
// floats is exact in a double; the two products after it are rounded once
// each, so while they stay normal q = exact x (1 + e1)(1 + e2) with |e1|,
// |e2| <= 2^-53, and |q - exact| < 2^-51 |q|, under four units in q's last
// place. When no midpoint between two floats lies within 16 such units of q,
// the exact product and q round to the same float: a group's mass almost
// always ends here.
std::optional<float> QuickProduct(float a, float b, float c, double d) {
  // A zero factor gives a zero, which the exact form signs.
  return FloatIfClearOfMidpoints(((static_cast<double>(a) * b) * c) * d);
}

}  // namespace

float ToSingle(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (!FitsSingle(value)) {
    return value < 0 ? -std::numeric_limits<float>::infinity()
                     : std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

bool FitsSingle(double value) {
  // Halfway between FLT_MAX and 2^128: from here on rounding to nearest
  // gives an infinity (FLT_MAX's last bit is odd, so the tie goes up).
  constexpr double kLimit = static_cast<double>(FLT_MAX) + 0x1p103;
  return std::fabs(value) < kLimit;
}

float SingleOfSum(float a, float b) {
  return ToSingle(static_cast<double>(a) + static_cast<double>(b));
}

float SingleOfProduct(float a, float b) {
  return ToSingle(static_cast<double>(a) * static_cast<double>(b));
}

float SingleOfQuotient(float a, float b) {
  return ToSingle(static_cast<double>(a) / static_cast<double>(b));
}

float SingleOfProduct(float a, float b, float c, double d) {
  if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d)) {
    return ToSingle(((static_cast<double>(a) * b) * c) * d);
  }
  if (const auto quick = QuickProduct(a, b, c, d)) return *quick;
  const Binary parts[] = {Decompose(a), Decompose(b), Decompose(c), Decompose(d)};
  bool negative = false;
  int exponent = 0;
  // 24 + 24 + 24 + 53 = 125 bits: the exact product fits in four limbs.
  WideUnsigned<4> product(1);
  for (const Binary& p : parts) {
    negative = negative != p.negative;
    exponent += p.exponent;
    product.Multiply(p.significand);
  }
  if (product.IsZero()) return SignedZero(negative);
  return RoundToSingle(negative, product, exponent);
}

float SingleOfQuotientByDifference(double n, double a, double b, float x) {
  if (!std::isfinite(n) || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(x)) {
    const double product = b * static_cast<double>(x);
    return ToSingle(n / (a - product));
  }
  if (const auto quick = QuickQuotientByDifference(n, a, b, x)) return *quick;
  // The bits of a and b x x lie between 2^kLowest and 2^kHighest; aligned on
  // a common last bit, their sum or difference, and the running remainder
  // of the division (below twice the divisor), need at most kSpan bits.
  constexpr int kHighest = std::numeric_limits<double>::max_exponent +
                           std::numeric_limits<float>::max_exponent;  // b x x < 2^1152
  constexpr int kLowest =
      (std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits) +
      (std::numeric_limits<float>::min_exponent -
       std::numeric_limits<float>::digits);  // 2^-1074 x 2^-149
  constexpr int kSpan = kHighest - kLowest + 2;
  using Wide = WideUnsigned<(kSpan + 31) / 32>;

  const Binary top = Decompose(n);
  const Binary minuend = Decompose(a);
  const Binary factor = Decompose(b);
  const Binary single = Decompose(x);

  Wide product(factor.significand);
  product.Multiply(single.significand);
  const Binary subtrahend{factor.negative != single.negative, 0, factor.exponent + single.exponent};

  // a - b x x = (-1)^sign x divisor x 2^last; a zero term does not take
  // part in the alignment.
  int last = std::min(minuend.exponent, subtrahend.exponent);
  if (product.IsZero()) last = minuend.exponent;
  if (minuend.significand == 0) last = subtrahend.exponent;
  Wide divisor(minuend.significand);
  if (minuend.significand != 0) divisor.ShiftLeft(minuend.exponent - last);
  if (!product.IsZero()) product.ShiftLeft(subtrahend.exponent - last);
  bool negative_divisor = minuend.negative;
  if (minuend.negative != subtrahend.negative) {
    // a - (-p) = a + p, with a's sign.
    divisor.Add(product);
  } else if (Compare(divisor, product) >= 0) {
    divisor.Subtract(product);
  } else {
    product.Subtract(divisor);
    divisor = product;
    negative_divisor = !minuend.negative;
  }
  const bool negative = top.negative != negative_divisor;
  if (divisor.IsZero()) {
    if (top.significand == 0) return std::numeric_limits<float>::quiet_NaN();
    return std::bit_cast<float>((top.negative ? 0x80000000U : 0U) | 0x7F800000U);
  }
  if (top.significand == 0) return SignedZero(negative);

  // Long division: the numerator's leading bit is put level with the
  // divisor's, so each step below adds one quotient bit; 65 steps give at
  // least 64 significant bits, and the remainder tells whether the quotient
  // goes on.
  Wide remainder(top.significand);
  const auto numerator_length = static_cast<int>(std::bit_width(top.significand));
  const int align = divisor.BitLength() - numerator_length;
  int exponent = top.exponent - last;
  if (align >= 0) {
    remainder.ShiftLeft(align);
    exponent -= align;
  } else {
    divisor.ShiftLeft(-align);
    exponent += -align;
  }
  std::uint64_t quotient = 0;
  int steps = 0;
  // remainder < 2 x divisor throughout.
  while (steps < 65 && (quotient >> 63) == 0) {
    quotient <<= 1;
    if (Compare(remainder, divisor) >= 0) {
      remainder.Subtract(divisor);
      quotient |= 1U;
    }
    remainder.ShiftLeft(1);
    ++steps;
  }
  // quotient x 2^(1 - steps) is the quotient of the aligned numbers up to
  // the remainder's share.
  return RoundToSingle(negative, quotient, exponent + 1 - steps, !remainder.IsZero());
}

}  // namespace numtext
