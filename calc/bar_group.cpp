/*
 * Checks one bar group's four texts and computes its area and mass as the calculator page does.
 * ReadGroup tests diameter, count, length and mark in that order and returns at the first failure,
 * so a GroupReading carries either a Group or a FieldError. rebar::GroupOf runs only after every
 * field has passed.
 */
#include "calc/bar_group.h"

#include <cmath>

#include "numtext/numtext.h"
#include "rebar/bar_table.h"

namespace calc {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  // Only plain spaces are trimmed, not tabs. An empty or all-space text yields an empty view,
  // which the diameter lookup then rejects. Example: "  12 " gives first 2 and last 3, so "12".
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool HasControl(std::string_view text) {
  for (const char c : text) {
    // Bytes below 0x20 and DEL count as control. Bytes from 0x80 up pass, so UTF-8 letters in a
    // mark are allowed.
    if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') return true;
  }
  return false;
}

// A count or length; the error says why it cannot be used.
std::optional<FieldError> ReadAmount(std::string_view text, Column column, char separator,
                                     float& value) {
  if (const auto read = rebar::ReadQuantity(text, separator)) {
    // On any error, value keeps whatever the caller set; only an accepted, non-negative number is
    // stored.
    if (*read < 0) return FieldError{FieldProblem::Negative, column, text};
    value = *read;
    return std::nullopt;
  }
  // Readable, but no single-precision number holds it.
  const bool tooLarge = numtext::ReadNumber(text, separator).has_value();
  // A text that ReadNumber cannot read either is NotANumber.
  return FieldError{tooLarge ? FieldProblem::TooLarge : FieldProblem::NotANumber, column, text};
}

}  // namespace

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF are continuation bytes, so
    // both reach the else branch and fail.
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      // Only the first continuation byte has the narrowed range; later ones must lie in 0x80 to
      // 0xBF. Example: E0 9F 80 fails because 0x9F is below 0xA0.
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

GroupReading ReadGroup(const GroupFields& fields, char separator) {
  const std::optional<int> index = rebar::BarTable::IndexOf(WithoutSpaces(fields.diameter));
  if (!index) {
    return {std::nullopt,
            FieldError{FieldProblem::UnknownDiameter, Column::Diameter, fields.diameter}};
  }
  float count = 0;
  float length = 0;
  // The count is checked before the length, so when both are bad the error names the count.
  if (auto error = ReadAmount(fields.count, Column::Count, separator, count)) {
    return {std::nullopt, error};
  }
  if (auto error = ReadAmount(fields.length, Column::Length, separator, length)) {
    return {std::nullopt, error};
  }
  if (!IsUtf8(fields.mark)) {
    return {std::nullopt, FieldError{FieldProblem::MarkNotUtf8, Column::Mark, fields.mark}};
  }
  if (HasControl(fields.mark)) {
    return {std::nullopt, FieldError{FieldProblem::MarkHasControl, Column::Mark, fields.mark}};
  }
  const rebar::GroupValues values = rebar::GroupOf(rebar::BarTable::Row(*index), count, length);
  // Finite count and length can still overflow inside GroupOf, so the results are checked after
  // computing.
  if (!std::isfinite(values.area)) {
    return {std::nullopt, FieldError{FieldProblem::AreaTooLarge, Column::Count, fields.count}};
  }
  if (!std::isfinite(values.mass)) {
    return {std::nullopt, FieldError{FieldProblem::MassTooLarge, Column::Length, fields.length}};
  }
  return {Group{*index, values}, std::nullopt};
}

}  // namespace calc
