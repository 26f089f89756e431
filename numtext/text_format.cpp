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
  char text[kFormatTextMax];
  return {text, WriteFormatText(text, text + sizeof text, value, format, separator).ptr};
}

std::to_chars_result WriteFormatText(char* first, char* last, double value,
                                     const TextFormat& format, char separator) {
  switch (format.style) {
    case TextFormat::Style::Integer:
      // Only whole values in range have an integer text; anything else is
      // written as an entry would be rather than cut.
      if (std::trunc(value) == value && std::fabs(value) < kIntegerLimit) {
        return WriteIntText(first, last, static_cast<long long>(value));
      }
      break;
    case TextFormat::Style::General:
      return WriteGeneralText(first, last, value, format.precision, separator);
    case TextFormat::Style::Fixed:
      return WriteFixedText(first, last, value, format.precision, format.decimals, separator);
    case TextFormat::Style::Entry:
      break;
  }
  return WriteGeneralText(first, last, value, kEntryDigits, separator);
}

}  // namespace numtext
