/*
 * Writes constants into formulas, tests whether a shown text reads back to the value behind it,
 * and builds the note that explains rounded substitutions. ConcreteRecord fills each Value's
 * rounded symbols with ShownExactly and finishes with AddRoundingNote, which gathers those symbols
 * across all the values.
 */
#include "report/record_support.h"

#include <algorithm>

#include "numtext/numtext.h"
#include "numtext/text_format.h"

namespace report {

std::string Constant(double value, char separator) {
  return numtext::FormatText(value, numtext::TextFormat::General(15), separator);
}

bool ShownExactly(float held, std::string_view text, char separator) {
  // An unreadable text gives nullopt and so counts as not exact; the test compares floats, so
  // "1,52" against a held 1.5151515f is false.
  const auto read = numtext::ReadSingle(text, separator);
  return read && *read == held;
}

std::optional<std::string> RoundingNote(std::span<const Value> values, std::size_t more) {
  std::vector<std::string> symbols;
  for (const Value& v : values) {
    for (const std::string& s : v.rounded) {
      // The linear search keeps first-met order and drops a symbol that several values name, such
      // as γc in both fcd and fctd.
      if (std::find(symbols.begin(), symbols.end(), s) == symbols.end()) symbols.push_back(s);
    }
  }
  if (symbols.empty()) return std::nullopt;
  std::string list;
  for (const std::string& s : symbols) list += (list.empty() ? "" : ", ") + s;
  if (more > 0) list += " и ещё " + std::to_string(more);
  // Says what happened without a digit of its own: the reader is told which
  // shown texts are rounded, not what the unrounded values are.
  return std::string(kRoundedMark) +
         " Подставлены значения так, как они показаны; из них округлены: " + list +
         ". Расчёт ведётся по неокруглённым значениям, поэтому пересчёт "
         "подстановки вручную может разойтись с результатом в последних знаках.";
}

// This leaves more at its default of 0, so the note names every rounded symbol and counts none
// beyond them.
void AddRoundingNote(Record& record) {
  if (auto note = RoundingNote(record.values)) record.notes.push_back(std::move(*note));
}

}  // namespace report
