// Pieces the two records share: constants written into formulas, the test
// whether a shown text is exactly the value behind it, and the note that
// explains the mark of rounded substitutions.
#pragma once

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

// Adds the note on rounded substitutions, naming every rounded symbol in
// the order first met, when any value has one; otherwise leaves the notes.
void AddRoundingNote(Record& record);

}  // namespace report
