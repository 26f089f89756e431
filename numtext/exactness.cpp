#include "numtext/exactness.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

#include "numtext/decimal_digits.h"
#include "numtext/numtext.h"
#include "numtext/wide_unsigned.h"

namespace numtext {
namespace {

// Nine significant digits tell every float from its neighbours.
constexpr int kSingleDigits = 9;

// A number of the writers' style: (-1)^negative x significand x 10^exponent,
// the significand without trailing zeros (zero for zero).
struct Decimal {
  bool negative = false;
  std::uint64_t significand = 0;
  long long exponent = 0;
};

constexpr int kMostSignificantDigits = 19;
// Exponents beyond this are not written by the writers; a text that has one
// is not exact arithmetic anyone does by hand.
constexpr long long kExponentLimit = 100000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<Decimal> Parse(std::string_view text, char separator) {
  Decimal d;
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  int digits = 0;       // significant digits taken, trailing zeros included
  long long zeros = 0;  // zeros held back since the last non-zero digit
  long long scale = 0;  // digits after the separator
  bool any = false;
  bool fraction = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == separator && !fraction) {
      fraction = true;
      continue;
    }
    if (!IsDigit(c)) break;
    any = true;
    if (fraction) ++scale;
    if (c == '0') {
      if (d.significand != 0) ++zeros;
      continue;
    }
    // A non-zero digit: the zeros before it are digits of the significand.
    for (; zeros > 0; --zeros) {
      if (++digits > kMostSignificantDigits) return std::nullopt;
      d.significand *= 10;
    }
    if (++digits > kMostSignificantDigits) return std::nullopt;
    d.significand = d.significand * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (!any) return std::nullopt;
  long long power = 0;
  if (i < text.size() && text[i] == 'E') {
    ++i;
    const bool minus = i < text.size() && text[i] == '-';
    if (minus) ++i;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      power = power * 10 + (text[i] - '0');
      if (power > kExponentLimit) return std::nullopt;
    }
    if (minus) power = -power;
  }
  if (i != text.size()) return std::nullopt;
  d.exponent = zeros - scale + power;
  return d;
}

using Wide = detail::WideUnsigned<8>;

}  // namespace

std::string SingleText(float value, char separator) {
  if (!std::isfinite(value) || value == 0) return GeneralText(value, kSingleDigits, separator);
  for (int digits = 2; digits <= kSingleDigits; ++digits) {
    std::string text = GeneralText(value, digits, separator);
    const auto read = ReadSingle(text, separator);
    if (!read || *read != value) continue;
    // Whole digits beyond the precision are written out rather than as an
    // exponent: 1000, not 1E3. Rounding to more digits stays at least as
    // close to the value, so the text still reads back.
    const int whole = detail::EighteenDigits(value).exponent;
    if (whole > digits && whole <= kSingleDigits) text = GeneralText(value, whole, separator);
    return text;
  }
  return GeneralText(value, kSingleDigits, separator);
}

bool IsExactProduct(std::span<const std::string_view> factors, std::string_view product,
                    char separator) {
  const auto expected = Parse(product, separator);
  if (!expected) return false;
  Wide significand(1);
  long long exponent = 0;
  bool negative = false;
  bool zero = false;
  for (const std::string_view text : factors) {
    const auto factor = Parse(text, separator);
    if (!factor) return false;
    negative = negative != factor->negative;
    exponent += factor->exponent;
    if (factor->significand == 0) {
      zero = true;
      continue;
    }
    if (significand.BitLength() + std::bit_width(factor->significand) > Wide::kBits) return false;
    significand.Multiply(factor->significand);
  }
  if (zero || expected->significand == 0) return zero && expected->significand == 0;
  // Trailing zeros of the product go into its exponent, as in the parsed one.
  while (true) {
    Wide shorter = significand;
    if (shorter.DivideBy(10) != 0) break;
    significand = shorter;
    ++exponent;
  }
  return negative == expected->negative && exponent == expected->exponent &&
         Compare(significand, Wide(expected->significand)) == 0;
}

}  // namespace numtext
