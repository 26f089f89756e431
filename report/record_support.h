// Pieces the two records share: constants written into formulas, the test
// whether a shown text is exactly the value behind it, and the note that
// explains the mark of rounded substitutions.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "report/record.h"

namespace report {

// Operators as formulas write them.
inline constexpr std::string_view kTimes = " · ";
inline constexpr std::string_view kOver = " / ";
inline constexpr std::string_view kMinus = " − ";
inline constexpr std::string_view kPlus = " + ";

// The source of a value the program works out.
inline constexpr std::string_view kCalculated = "расчёт";

// A constant of a formula in the page's number style: GeneralText with 15
// digits, which gives its short form.
//   Constant(0.002, ',') -> "0,002";  Constant(1.5, '.') -> "1.5"
std::string Constant(double value, char separator);

// True when `text`, read as the page reads numbers, gives back `held`
// exactly: the text put into a formula is then the very number used.
//   ShownExactly(1.5f, "1,5", ',') -> true;  ShownExactly(1.5151515f, "1,52", ',') -> false
bool ShownExactly(float held, std::string_view text, char separator);

// The note on rounded substitutions, naming every rounded symbol of the
// values in the order first met, and counting `more` that are not named;
// nullopt when there are none.
//   values with rounded {"M1"} -> "* Подставлены значения так, как они показаны; из них
//     округлены: M1. Расчёт ведётся ..."
//   ... {"M1", "M2"}, more 3 -> "... из них округлены: M1, M2 и ещё 3. ..."
std::optional<std::string> RoundingNote(std::span<const Value> values, std::size_t more = 0);

// Adds RoundingNote of the record's values to its notes, when there is one.
void AddRoundingNote(Record& record);

}  // namespace report
