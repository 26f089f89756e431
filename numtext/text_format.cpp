#include "numtext/text_format.h"

#include <cmath>

#include "numtext/numtext.h"

namespace numtext {

namespace {
// A typed or listed number read back and written again.
constexpr int kEntryDigits = 15;
// 2^63: every double below it in magnitude fits in a long long.
constexpr double kIntegerLimit = 9223372036854775808.0;
}  // namespace

std::string FormatText(double value, const TextFormat& format, char separator) {
  switch (format.style) {
    case TextFormat::Style::Integer:
      // Only whole values in range have an integer text; anything else is
      // written as an entry would be rather than cut.
      if (std::trunc(value) == value && std::fabs(value) < kIntegerLimit) {
        return IntText(static_cast<long long>(value));
      }
      break;
    case TextFormat::Style::General:
      return GeneralText(value, format.precision, separator);
    case TextFormat::Style::Fixed:
      return FixedText(value, format.precision, format.decimals, separator);
    case TextFormat::Style::Entry:
      break;
  }
  return GeneralText(value, kEntryDigits, separator);
}

}  // namespace numtext
