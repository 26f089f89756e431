// One bar group as a schedule line or a GROUP argument gives it: checked
// field by field, and computed as the calculator page computes it.
#pragma once

#include <optional>
#include <string_view>

#include "calc/schedule.h"
#include "rebar/calculator.h"

namespace calc {

// The texts of a group as read: the mark may be empty.
struct GroupFields {
  std::string_view mark;
  std::string_view diameter;
  std::string_view count;
  std::string_view length;
};

enum class FieldProblem {
  UnknownDiameter,  // not a diameter of the bar table
  NotANumber,       // a count or length the calculator cannot read
  TooLarge,         // a number beyond single precision
  Negative,         // a count or length below zero
  AreaTooLarge,     // the group's area passes single precision (named on its count)
  MassTooLarge,     // the group's mass passes single precision (named on its length)
  MarkNotUtf8,      // a mark that is not valid UTF-8
  MarkHasControl,   // a mark with a tab, line break or other control character
};

// The first field that cannot be used, checked in the order diameter,
// count, length, mark.
struct FieldError {
  FieldProblem problem;
  Column column;
  std::string_view text;
};

// A group ready to be shown.
struct Group {
  int diameterIndex = 0;
  rebar::GroupValues values{};
};

// Checks and computes a group. The diameter is a text of the diameter list
// ("12"; plain spaces around it are allowed); count and length are read
// with the separator as the page reads them (rebar::ReadQuantity), so they
// may be fractional or written with an exponent; what the page would reset
// to "0" is an error here, and so are a negative count or length and a group
// whose area or mass passes the single-precision range, which the window
// would show as a negative or infinite amount of steel. Area and mass are
// rebar::GroupOf.
//   {"", "12", "10", "6000"}, '.'  -> Group{6, {11.31f, 53.28f}}
//   {"", "13", "10", "6000"}, '.'  -> FieldError{UnknownDiameter, Diameter, "13"}
//   {"", "12", "2.5", "6000"}, ',' -> FieldError{NotANumber, Count, "2.5"}
//   {"", "12", "-5", "1000"}, '.'  -> FieldError{Negative, Count, "-5"}
//   {"", "80", "1e38", "1"}, '.'   -> FieldError{AreaTooLarge, Count, "1e38"}
struct GroupReading {
  std::optional<Group> group;
  std::optional<FieldError> error;
};
GroupReading ReadGroup(const GroupFields& fields, char separator);

// Whether a text is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
bool IsUtf8(std::string_view text);

}  // namespace calc
