// ReadNumber and ReadSingle: one grammar, read to a double or to a float.
//
// A number as it is usually typed or written, a digit first, is read in one
// pass: std::from_chars reads it as it stands (or a stack copy with the
// separator made a full stop), and only what follows the number is checked
// here. Everything else, rejections included, takes the full reading below,
// which checks the whole grammar itself. Neither needs the heap.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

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

// Numbers up to this length are read as written.
constexpr std::size_t kSmallNormal = 96;

// Significant digits past this many only count as "something follows": a
// midpoint between two neighbouring doubles or floats, where the rounding
// of a number changes, has at most 769 significant digits. A number cut
// here with a 1 put after it when anything else than zeros was cut lies on
// the same side of every midpoint as the number written, and so rounds to
// the same value.
constexpr std::size_t kKeptDigits = 800;
// The normal form: "0.", the kept digits, the 1, "e" and a long long.
constexpr std::size_t kNormalRoom = 2 + kKeptDigits + 1 + 1 + 20;

// Writes "0.<whole><fraction>e<magnitude>" into [out, out + kNormalRoom),
// the digits cut after kKeptDigits as above; returns the end.
char* WriteNormal(std::string_view whole, std::string_view fraction, long long magnitude,
                  char* out) {
  char* const limit = out + kNormalRoom;
  *out++ = '0';
  *out++ = '.';
  std::size_t room = kKeptDigits;
  bool cut = false;
  for (const std::string_view part : {whole, fraction}) {
    const std::size_t kept = std::min(part.size(), room);
    out = std::copy_n(part.begin(), kept, out);
    room -= kept;
    cut = cut || part.find_first_not_of('0', kept) != std::string_view::npos;
  }
  if (cut) *out++ = '1';
  *out++ = 'e';
  return std::to_chars(out, limit, magnitude).ptr;
}

// The usual number in one pass: spaces, a sign, a digit, then what
// from_chars reads, then spaces. Sets `result` and returns true when the
// text is such a number of at most kSmallNormal characters with a finite
// value; returns false for anything else (an "E" without digits too), which
// the full reading decides. From a digit on, from_chars reads a subset of
// the grammar (no sign, "inf" or "nan" can follow) and stops where the
// number ends, as the full reading does.
template <typename T>
bool QuickRead(std::string_view text, char separator, T& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '+' || *p == '-')) {
    negative = *p == '-';
    ++p;
  }
  if (p == end || !IsDigit(*p) || static_cast<std::size_t>(end - p) > kSmallNormal) return false;
  const char* first = p;
  const char* last = end;
  char copy[kSmallNormal];
  if (separator != '.') {
    // from_chars takes only a full stop, and only right after the whole
    // digits: there a full stop is foreign and the separator becomes one.
    const char* q = p;
    while (q != end && IsDigit(*q)) ++q;
    if (q != end && *q == '.') return false;
    if (q != end && *q == separator) {
      last = std::copy(p, end, copy);
      copy[q - p] = '.';
      first = copy;
    }
  }
  T value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || !std::isfinite(value)) return false;
  const char* q = ptr;
  while (q != last && *q == ' ') ++q;
  if (q != last) return false;
  result = negative ? -value : value;
  return true;
}

// The number written in `text`, rounded once to T by from_chars, checked
// against the whole grammar. The magnitude bounds above hold for float as
// well as for double.
template <typename T>
std::optional<T> FullRead(std::string_view text, char separator) {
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
  char normal[kNormalRoom];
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
    begin = normal;
    end = WriteNormal(significant_whole, significant_fraction, magnitude, normal);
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

template <typename T>
bool Read(std::string_view text, char separator, T& value) {
  if (QuickRead(text, separator, value)) return true;
  const std::optional<T> full = FullRead<T>(text, separator);
  if (full) value = *full;
  return full.has_value();
}

}  // namespace

namespace detail {

bool ReadDouble(std::string_view text, char separator, double& value) {
  return Read(text, separator, value);
}

bool ReadFloat(std::string_view text, char separator, float& value) {
  return Read(text, separator, value);
}

}  // namespace detail
}  // namespace numtext
