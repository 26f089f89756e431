// How a page writes a value as text, as data: which of the writers of
// numtext.h, with which digits and decimals. A page's description names the
// format of each of its fields, so that the window, the command line and any
// export write every field the same way.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>

#include "numtext/numtext.h"

namespace numtext {

struct TextFormat {
  enum class Style {
    Integer,  // IntText: a whole value in plain digits
    General,  // GeneralText with `precision` significant digits
    Fixed,    // FixedText with `precision` digits and `decimals` decimals
    Entry,    // the text as listed or typed; not written from a number
  };
  Style style = Style::Entry;
  int precision = 0;
  int decimals = 0;

  static constexpr TextFormat Integer() { return {Style::Integer, 0, 0}; }
  static constexpr TextFormat General(int precision) { return {Style::General, precision, 0}; }
  static constexpr TextFormat Fixed(int precision, int decimals) {
    return {Style::Fixed, precision, decimals};
  }
  static constexpr TextFormat Entry() { return {Style::Entry, 0, 0}; }

  bool operator==(const TextFormat&) const = default;
};

// The text of `value` in `format`: IntText of the value for Integer,
// GeneralText or FixedText with the format's digits for General and Fixed.
// Entry fields are texts rather than numbers; a value handed in for one, or
// an Integer one that is not whole or beyond the range of long long, is
// written by GeneralText with 15 digits, as a typed number reads back.
//   FormatText(24, TextFormat::Integer(), ',')          -> "24"
//   FormatText(1.6, TextFormat::General(3), '.')        -> "1.6"
//   FormatText(36.3f, TextFormat::Fixed(7, 2), ',')     -> "36,30"
std::string FormatText(double value, const TextFormat& format, char separator);

// The longest text FormatText can return, whatever the format.
inline constexpr std::size_t kFormatTextMax =
    std::max({kIntTextMax, kGeneralTextMax, kFixedTextMax});

// FormatText's text written into [first, last), by the rules of the
// buffer writers in numtext.h: {end, errc()} when it fits, otherwise nothing
// written and {last, errc::value_too_large}. kFormatTextMax characters
// always suffice.
//   char b[kFormatTextMax];
//   WriteFormatText(b, b + sizeof b, 36.3f, TextFormat::Fixed(7, 2), ',') -> "36,30"
//   WriteFormatText(b, b + 1, 24, TextFormat::Integer(), '.')            -> value_too_large
std::to_chars_result WriteFormatText(char* first, char* last, double value,
                                     const TextFormat& format, char separator);

}  // namespace numtext
