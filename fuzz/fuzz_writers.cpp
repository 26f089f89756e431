// Feeds arbitrary doubles, floats, precisions and decimal counts to the
// writers and checks the texts without trusting the writers' own code:
// - GeneralText at 17 and 18 digits reads back to the very same double, and
//   at 9 digits a float comes back as the same float;
// - GeneralText at any precision has the documented shape: at most P
//   significant digits, no trailing zeros after the separator, positional
//   form exactly while the decimal exponent lies in -3..P, and it reads back
//   to within half a unit of its last digit;
// - FixedText shows exactly D decimals (no separator at all for D <= 0)
//   while the whole part fits in P digits, the exponent form only beyond,
//   and reads back to within half a unit of its last kept digit;
// - ToSingle and FitsSingle agree with each other and with the IEEE cast;
// - the buffer writers give the very text of the string writers, within
//   the longest text promised, in a buffer of exactly its length, and
//   write nothing and report value_too_large in one a character short.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "numtext/numtext.h"

namespace {

struct Call {
  const char* writer;
  double value;
  int precision;
  int digits;
  char separator;
};

[[noreturn]] void Fail(const char* what, const Call& c, const std::string& text) {
  std::fprintf(stderr,
               "%s property broken: %s\nvalue %a (%.17g), precision %d, digits %d, "
               "separator '%c'\ntext \"%s\"\n",
               c.writer, what, c.value, c.value, c.precision, c.digits, c.separator, text.c_str());
  std::abort();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text split at its parts: [-]whole[separator fraction][E[-]exponent].
struct Parts {
  bool negative = false;
  std::string whole, fraction, exponent;
  bool has_separator = false, has_exponent = false;
};

// Splits a written text; false when it has any character or order the
// writers never produce.
bool Split(std::string_view t, char separator, Parts& p) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') {
    p.negative = true;
    ++i;
  }
  while (i < t.size() && IsDigit(t[i])) p.whole += t[i++];
  if (i < t.size() && t[i] == separator) {
    p.has_separator = true;
    ++i;
    while (i < t.size() && IsDigit(t[i])) p.fraction += t[i++];
  }
  if (i < t.size() && t[i] == 'E') {
    p.has_exponent = true;
    ++i;
    if (i < t.size() && t[i] == '-') p.exponent += t[i++];
    while (i < t.size() && IsDigit(t[i])) p.exponent += t[i++];
  }
  return i == t.size() && !p.whole.empty() && (!p.has_separator || !p.fraction.empty());
}

// Checks the exponent form: one non-zero digit before the separator, a
// plain decimal exponent without "+" or leading zeros; returns that exponent.
long ExponentOf(const Parts& p, const Call& c, const std::string& t) {
  if (p.whole.size() != 1 || p.whole[0] == '0') Fail("bad exponent-form mantissa", c, t);
  const std::string_view digits = std::string_view(p.exponent).substr(p.exponent[0] == '-');
  if (digits.empty() || (digits[0] == '0' && digits.size() > 1) ||
      (p.exponent[0] == '-' && digits == "0")) {
    Fail("bad exponent", c, t);
  }
  return std::strtol(p.exponent.c_str(), nullptr, 10);
}

// Significant digits of the mantissa: from the first non-zero digit on.
std::string Significant(const Parts& p) {
  const std::string all = p.whole + p.fraction;
  const auto first = all.find_first_not_of('0');
  return first == std::string::npos ? std::string() : all.substr(first);
}

// Non-finite values have fixed texts.
bool NonFinite(const Call& c, const std::string& t) {
  if (std::isfinite(c.value)) return false;
  const char* want = std::isnan(c.value) ? "NAN" : (c.value < 0 ? "-INF" : "INF");
  if (t != want) Fail("wrong text for a value without digits", c, t);
  return true;
}

// Reads the text back and checks it lies within `allowed` of the value.
void CheckNear(const Call& c, const std::string& t, long double allowed) {
  const auto back = numtext::ReadNumber(t, c.separator);
  const long double v = c.value;
  if (!back) {
    // Rounding may carry a value near the largest double past it, and such
    // a text rightly fails to read.
    if (std::fabs(v) + allowed * (1 + 1e-9L) > DBL_MAX) return;
    Fail("text does not read back", c, t);
  }
  // Slack for the one rounding to double on the way back, subnormals included.
  const long double slack = std::fabs(v) * 0x1p-52L + 0x1p-1074L;
  if (std::fabs(static_cast<long double>(*back) - v) > allowed * (1 + 1e-9L) + slack) {
    Fail("text reads back too far from the value", c, t);
  }
}

// The buffer writer `write` (called with a range) against the string
// writer's text `t`, which must be at most `longest` characters.
template <typename Write>
void CheckBuffer(const Call& c, const std::string& t, std::size_t longest, Write write) {
  if (t.size() > longest) Fail("longer than the longest text promised", c, t);
  char buffer[64];
  static_assert(sizeof buffer > numtext::kFixedTextMax);
  // A buffer of exactly the text's length, then the longest, then one short
  // (nothing is short of an empty text).
  for (const std::size_t room : {t.size(), longest}) {
    std::memset(buffer, '#', sizeof buffer);
    const auto r = write(buffer, buffer + room);
    if (r.ec != std::errc() || std::string_view(buffer, r.ptr - buffer) != t ||
        buffer[t.size()] != '#') {
      Fail("buffer writer differs from the string writer", c, t);
    }
  }
  if (t.empty()) return;
  std::memset(buffer, '#', sizeof buffer);
  const auto r = write(buffer, buffer + t.size() - 1);
  if (r.ec != std::errc::value_too_large || r.ptr != buffer + t.size() - 1 ||
      std::string_view(buffer, sizeof buffer).find_first_not_of('#') != std::string_view::npos) {
    Fail("buffer writer wrote into a buffer too short", c, t);
  }
}

void CheckGeneral(double value, int precision, char separator) {
  const Call c{"GeneralText", value, precision, 0, separator};
  const std::string t = numtext::GeneralText(value, precision, separator);
  CheckBuffer(c, t, numtext::kGeneralTextMax, [&](char* first, char* last) {
    return numtext::WriteGeneralText(first, last, value, precision, separator);
  });
  if (NonFinite(c, t)) return;
  if (value == 0) {
    if (t != "0") Fail("zero is not \"0\"", c, t);
    return;
  }
  const int p = std::clamp(precision, 2, 18);
  Parts parts;
  if (!Split(t, separator, parts)) Fail("malformed text", c, t);
  if (parts.negative != (value < 0)) Fail("wrong sign", c, t);
  if (parts.has_separator && parts.fraction.back() == '0') Fail("trailing zero", c, t);
  const std::string sig = Significant(parts);
  if (sig.empty() || static_cast<int>(sig.size()) > p) Fail("too many digits", c, t);
  // The decimal exponent e of 0.d1d2... x 10^e decides the form.
  long e = 0;
  if (parts.has_exponent) {
    e = ExponentOf(parts, c, t) + 1;
    if (e >= -3 && e <= p) Fail("exponent form inside the positional range", c, t);
  } else if (parts.whole == "0") {
    if (!parts.has_separator) Fail("zero text for a non-zero value", c, t);
    e = -static_cast<long>(parts.fraction.find_first_not_of('0'));
    if (e < -3) Fail("positional form below the range", c, t);
  } else {
    if (parts.whole[0] == '0') Fail("leading zero", c, t);
    e = static_cast<long>(parts.whole.size());
    if (e > p) Fail("positional form above the range", c, t);
  }
  // Half a unit in the last of p places, plus the 18-digit first rounding.
  const long double unit = std::pow(10.0L, static_cast<long double>(e - p));
  CheckNear(c, t, 0.5L * unit + 0.5L * std::pow(10.0L, static_cast<long double>(e - 18)));
}

// A text that must read back to exactly `value`.
void CheckRoundTrip(double value, int precision, char separator) {
  if (!std::isfinite(value)) return;
  const Call c{"GeneralText", value, precision, 0, separator};
  const std::string t = numtext::GeneralText(value, precision, separator);
  const auto back = numtext::ReadNumber(t, separator);
  if (!back || *back != value) Fail("does not read back to the same double", c, t);
}

void CheckFixed(double value, int precision, int digits, char separator) {
  const Call c{"FixedText", value, precision, digits, separator};
  const std::string t = numtext::FixedText(value, precision, digits, separator);
  CheckBuffer(c, t, numtext::kFixedTextMax, [&](char* first, char* last) {
    return numtext::WriteFixedText(first, last, value, precision, digits, separator);
  });
  if (NonFinite(c, t)) return;
  const int p = std::clamp(precision, 2, 18);
  const int d = std::min(digits, 18);  // a negative count rounds left of the point
  Parts parts;
  if (!Split(t, separator, parts)) Fail("malformed text", c, t);
  const std::string sig = Significant(parts);
  if (parts.negative && (sig.empty() || value > 0)) Fail("wrong sign", c, t);
  if (!parts.negative && !sig.empty() && value < 0) Fail("lost sign", c, t);
  const long double magnitude = std::fabs(static_cast<long double>(value));
  const long double limit = std::pow(10.0L, static_cast<long double>(p));  // exact to 10^18
  if (parts.has_exponent) {
    // Only a whole part of more than p digits after rounding takes this form.
    // Rounding to a negative count of decimals may carry it up to 10^p.
    const long double half_decimal = 0.5L * std::pow(10.0L, -static_cast<long double>(d));
    if (magnitude + half_decimal < limit - 1) {
      Fail("exponent form for a whole part of p digits", c, t);
    }
    const long e = ExponentOf(parts, c, t) + 1;
    if (e <= p) Fail("exponent form with a small exponent", c, t);
    if (static_cast<int>(sig.size()) > p || (parts.has_separator && parts.fraction.back() == '0')) {
      Fail("exponent form digits", c, t);
    }
    const long double digit_unit = std::pow(10.0L, static_cast<long double>(e - p));
    CheckNear(c, t, std::max(0.5L * digit_unit, half_decimal) + magnitude * 1e-17L);
    return;
  }
  // A value rounded to nothing (a count of decimals far left of the point)
  // is a plain zero whatever its size.
  if (!sig.empty() && magnitude >= limit) {
    Fail("positional form for a whole part over p digits", c, t);
  }
  if (static_cast<int>(parts.whole.size()) > p) Fail("whole part over p digits", c, t);
  if (parts.whole.size() > 1 && parts.whole[0] == '0') Fail("leading zero", c, t);
  if (d <= 0 ? parts.has_separator : static_cast<int>(parts.fraction.size()) != d) {
    Fail("not exactly D decimals", c, t);
  }
  // Past p significant digits only filling zeros.
  if (sig.size() > static_cast<std::size_t>(p) &&
      sig.find_first_not_of('0', static_cast<std::size_t>(p)) != std::string::npos) {
    Fail("more than p significant digits", c, t);
  }
  // Half a unit in the last kept place: the D-th decimal or the p-th digit.
  const long double decimal_unit = std::pow(10.0L, -static_cast<long double>(d));
  const long double digit_unit = magnitude * std::pow(10.0L, static_cast<long double>(1 - p));
  CheckNear(c, t, 0.5L * std::max(decimal_unit, digit_unit) + magnitude * 1e-17L);
}

void CheckInt(long long n) {
  const Call c{"IntText", static_cast<double>(n), 0, 0, '.'};
  const std::string t = numtext::IntText(n);
  CheckBuffer(c, t, numtext::kIntTextMax,
              [&](char* first, char* last) { return numtext::WriteIntText(first, last, n); });
  if (std::strtoll(t.c_str(), nullptr, 10) != n) Fail("does not read back", c, t);
}

void CheckSingle(double value) {
  const float f = numtext::ToSingle(value);
  if (std::isnan(value)) {
    if (!std::isnan(f)) std::abort();
    return;
  }
  if (numtext::FitsSingle(value)) {
    if (!std::isfinite(value) || f != static_cast<float>(value)) std::abort();
  } else if (!std::isinf(f) || std::signbit(f) != std::signbit(value) ||
             std::fabs(value) <= FLT_MAX) {
    std::abort();
  }
}

void CheckFloat(float f, char separator) {
  if (!std::isfinite(f)) return;
  const Call c{"GeneralText", f, 9, 0, separator};
  const std::string t = numtext::GeneralText(f, 9, separator);
  const auto back = numtext::ReadNumber(t, separator);
  if (!back || numtext::ToSingle(*back) != f) Fail("float does not read back", c, t);
}

void CheckValue(double value, int precision, int digits, char separator) {
  CheckRoundTrip(value, 17, separator);
  CheckRoundTrip(value, 18, separator);
  CheckGeneral(value, precision, separator);
  CheckFixed(value, precision, digits, separator);
  CheckSingle(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const char separator = in.ConsumeBool() ? ',' : '.';
  // Precisions and digit counts mostly in and near the clamped ranges, with
  // any int now and then.
  const int precision =
      in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, 21) : in.ConsumeIntegral<int>();
  const int digits =
      in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, 21) : in.ConsumeIntegral<int>();
  // Any bit pattern: infinities, NaNs and subnormals included.
  const double any = std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
  const float single = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
  // A short binary fraction n / 2^k times a power of ten: exact decimal
  // ties at the cut, which random bits almost never hit.
  const auto n = in.ConsumeIntegral<std::int32_t>();
  const int k = in.ConsumeIntegralInRange(0, 12);
  const int ten = in.ConsumeIntegralInRange(-8, 12);
  const double tie = std::ldexp(static_cast<double>(n), -k) * std::pow(10.0, ten);

  CheckValue(any, precision, digits, separator);
  CheckValue(tie, precision, digits, separator);
  CheckValue(single, precision, digits, separator);
  CheckFloat(single, separator);
  CheckFixed(single, 7, 3, separator);
  CheckInt(in.ConsumeIntegral<long long>());
  return 0;
}
