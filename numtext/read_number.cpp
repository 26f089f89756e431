// ReadNumber and ReadSingle: one grammar, read to a double or to a float.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "numtext/numtext.h"

namespace numtext {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponents far outside the double range: beyond them the value is
// certainly an overflow or certainly zero, and the saturated exponent keeps
// every sum below far from the limits of long long.
constexpr long long kExponentLimit = 1'000'000'000LL;
// Magnitudes (position of the first significant digit) past these bounds
// need no conversion: DBL_MAX < 10^309 and the least subnormal > 10^-325.
constexpr long long kOverflowMagnitude = 310;
constexpr long long kUnderflowMagnitude = -330;

// Room besides the digits in the normal form: "0.", "e" and a long long.
constexpr std::size_t kNormalExtra = 24;
// Numbers up to this length are read as written.
constexpr std::size_t kSmallNormal = 96;

// Writes "0.<whole><fraction>e<magnitude>" into [out, limit), which has room
// for the digits and kNormalExtra more; returns the end.
char* WriteNormal(std::string_view whole, std::string_view fraction, long long magnitude, char* out,
                  char* limit) {
  *out++ = '0';
  *out++ = '.';
  out = std::copy(whole.begin(), whole.end(), out);
  out = std::copy(fraction.begin(), fraction.end(), out);
  *out++ = 'e';
  return std::to_chars(out, limit, magnitude).ptr;
}

// The number written in `text`, rounded once to T by from_chars. The
// magnitude bounds above hold for float as well as for double.
template <typename T>
std::optional<T> Read(std::string_view text, char separator) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;

  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  const std::size_t whole_begin = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::string_view whole = text.substr(whole_begin, i - whole_begin);
  std::string_view fraction;
  bool had_separator = false;
  if (i < n && text[i] == separator) {
    had_separator = true;
    const std::size_t fraction_begin = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fraction = text.substr(fraction_begin, i - fraction_begin);
  }
  if (whole.empty() && fraction.empty() && !had_separator) return std::nullopt;
  // The end of the number as from_chars reads it: an "E" without digits is
  // left out.
  std::size_t number_end = i;

  long long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool exponent_negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      exponent_negative = text[i] == '-';
      ++i;
    }
    const std::size_t digits_begin = i;
    while (i < n && IsDigit(text[i])) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i != digits_begin) number_end = i;
    if (exponent_negative) exponent = -exponent;
  }

  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  const T zero = negative ? -T{0} : T{0};
  // Significant digits: the digit runs without leading zeros. The value is
  // 0.<significant> x 10^magnitude.
  std::size_t first = whole.find_first_not_of('0');
  std::string_view significant_whole;
  std::string_view significant_fraction = fraction;
  if (first != std::string_view::npos) {
    significant_whole = whole.substr(first);
  } else {
    const auto in_fraction = fraction.find_first_not_of('0');
    if (in_fraction == std::string_view::npos) return zero;
    first = whole.size() + in_fraction;
    significant_fraction = fraction.substr(in_fraction);
  }
  const long long magnitude =
      static_cast<long long>(whole.size()) - static_cast<long long>(first) + exponent;
  if (magnitude > kOverflowMagnitude) return std::nullopt;
  if (magnitude < kUnderflowMagnitude) return zero;

  // A short number is read as written, with a full stop for the separator;
  // a long one through "0.<significant>e<magnitude>", whose exponent stays
  // small whatever the digits.
  const std::string_view written = text.substr(whole_begin, number_end - whole_begin);
  char small[kSmallNormal];
  std::string large;
  const char* begin = written.data();
  const char* end = begin + written.size();
  if (written.size() <= sizeof small) {
    if (had_separator && separator != '.') {
      std::copy(written.begin(), written.end(), small);
      small[whole.size()] = '.';
      begin = small;
      end = small + written.size();
    }
  } else {
    large.resize(significant_whole.size() + significant_fraction.size() + kNormalExtra);
    begin = large.data();
    end = WriteNormal(significant_whole, significant_fraction, magnitude, large.data(),
                      large.data() + large.size());
  }
  T value = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec == std::errc::result_out_of_range) {
    if (magnitude > 0) return std::nullopt;
    return zero;
  }
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::optional<double> ReadNumber(std::string_view text, char separator) {
  return Read<double>(text, separator);
}

std::optional<float> ReadSingle(std::string_view text, char separator) {
  return Read<float>(text, separator);
}

}  // namespace numtext
