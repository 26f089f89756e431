// Test helpers: expected texts are written with a full stop for the decimal
// separator and checked under both separators the program may use.
#pragma once

#include <algorithm>
#include <array>
#include <string>

namespace testing_support {

inline constexpr std::array<char, 2> kSeparators{'.', ','};

// The text with every full stop replaced by `separator`.
inline std::string WithSeparator(std::string text, char separator) {
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

}  // namespace testing_support
