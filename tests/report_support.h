// Helpers of the record tests: readable failures and texts written with a
// full stop for the decimal separator.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string>

#include "report/record.h"
#include "separators.h"

namespace report {

// Failures name every field of a value.
inline void PrintTo(const Value& v, std::ostream* os) {
  *os << "{" << v.symbol << " | " << v.description << " | " << v.formula << " | " << v.substitution
      << " | " << v.result << " | " << v.unit << " | " << v.source << " |";
  for (const std::string& s : v.rounded) *os << " " << s;
  *os << "}";
}

}  // namespace report

namespace testing_support {

// The value of a record by its symbol.
inline const report::Value& Find(const report::Record& r, const std::string& symbol) {
  for (const report::Value& v : r.values) {
    if (v.symbol == symbol) return v;
  }
  throw std::out_of_range("no value " + symbol);
}

}  // namespace testing_support
