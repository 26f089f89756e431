#include "numtext/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace numtext::detail {
namespace {

// Digits written by to_chars in scientific form: "d.ddd...e+XX". Returns the
// digits without the point and sets the power of ten of the first digit.
std::string ScientificDigits(double magnitude, int fraction_digits, int& power) {
  // A double has at most 767 significant decimal digits; 800 covers every
  // exact expansion.
  char buffer[860];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                              std::chars_format::scientific, fraction_digits);
  std::string digits;
  digits.reserve(static_cast<std::size_t>(fraction_digits) + 1);
  const char* p = buffer;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p != '.') digits.push_back(*p);
  }
  power = 0;
  if (p != result.ptr) {
    ++p;  // 'e'
    std::from_chars(*p == '+' ? p + 1 : p, result.ptr, power);
  }
  return digits;
}

}  // namespace

DecimalDigits EighteenDigits(double value) {
  const double magnitude = std::fabs(value);
  // Correctly rounded to 25 digits, the seven digits after the 18th decide
  // the half-up rounding unless they read exactly 5000000; only then is the
  // whole exact expansion needed to tell a true tie from a near one.
  constexpr int kProbe = 25;
  int power = 0;
  std::string probe = ScientificDigits(magnitude, kProbe - 1, power);
  bool round_up = false;
  const std::string tail = probe.substr(kMaxDigits);
  if (tail == "5000000") {
    int exact_power = 0;
    std::string exact = ScientificDigits(magnitude, 800, exact_power);
    // A tie rounds up as well, so only the 19th exact digit matters.
    probe = exact;
    power = exact_power;
    round_up = probe[kMaxDigits] >= '5';
  } else {
    round_up = tail[0] >= '5';
  }
  DecimalDigits d{probe.substr(0, kMaxDigits), power + 1};
  if (round_up) {
    int i = kMaxDigits - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.digits.pop_back();
      ++d.exponent;
    } else {
      ++d.digits[static_cast<std::size_t>(i)];
    }
  }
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
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) {
    text.push_back(separator);
    text.append(d.digits, 1, std::string::npos);
  }
  text.push_back('E');
  const int power = d.exponent - 1;
  if (power < 0) text.push_back('-');
  text += std::to_string(std::abs(power));
  return text;
}

}  // namespace numtext::detail
