// Texts that are exact: the shortest text of a single-precision number that
// reads back as that very number, and whether a written product is exactly
// the product of the texts written as its factors. The calculation record
// puts numbers into its formulas by the first and marks a substituted text
// as rounded by the second.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace numtext {

// The shortest text that ReadSingle reads back as `value`: GeneralText with
// the fewest significant digits (2 to 9; nine always suffice for a float)
// that does, in positional form while the whole part has at most nine
// digits. Zero is "0"; infinities and NaN are written as GeneralText writes
// them.
//   SingleText(7.0f, ',') -> "7";  SingleText(0.1f, ',') -> "0,1"
//   SingleText(1000.0f, '.') -> "1000" (not "1E3")
//   SingleText(123456789.0f, '.') -> "123456792" (the float is 123456792)
//   SingleText(1e10f, '.') -> "1E10";  SingleText(-2.5f, '.') -> "-2.5"
std::string SingleText(float value, char separator);

// Whether `product` is exactly the product of `factors`, each read as the
// writers write numbers: an optional minus, digits, optionally the separator
// and digits, optionally "E", an optional minus and digits. This is the
// arithmetic of a reader redoing a substitution by hand on the texts as
// printed. False when any text is not in that style or has more than 19
// significant digits, or when the product of the factors needs more than
// 256 bits: such a text is then treated as rounded.
//   IsExactProduct({"1,131", "3"}, "3,393", ',')                -> true
//   IsExactProduct({"0,052", "7", "333", "0,001"}, "0,121", ',') -> false (0,121212)
//   IsExactProduct({"3,84", "1", "1000", "0,001"}, "3,840", ',') -> true
//   IsExactProduct({"2", "0"}, "0,000", ',')                    -> true
bool IsExactProduct(std::span<const std::string_view> factors, std::string_view product,
                    char separator);

}  // namespace numtext
