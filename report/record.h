// The calculation record of a page: what it was given, and for every value
// its symbol, description, formula, the formula with the shown numbers put
// in, the result, unit and source. Every number in it is a text the page
// shows, or a bar table value as the program holds it, written by the same
// functions as the page writes them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rebar/calculator.h"

namespace report {

// A table of texts: a header row (none when empty) and the body rows.
struct Table {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;

  bool operator==(const Table&) const = default;
};

// One value of the record.
struct Value {
  std::string symbol;        // "fcd", "As1"
  std::string description;   // the field's hint, or what the value is
  std::string formula;       // in symbols: "fck / γc"; empty for a table value
  std::string substitution;  // the formula with the shown texts: "25 / 1,5"
  std::string result;        // the text the page shows: "16,67"
  std::string unit;          // "МПа"; empty for a pure number
  std::string source;        // where the value or its rule comes from
  // Symbols in `substitution` whose shown texts are rounded from the values
  // the calculation used, so that redoing the substitution by hand can miss
  // the result in its last digits. Empty when every text put in is exact.
  std::vector<std::string> rounded;

  bool operator==(const Value&) const = default;
};

// The columns in which a record's values are laid out, in order.
inline constexpr std::array<std::string_view, 7> kValueColumns{
    "Обозначение", "Описание", "Формула", "Подстановка", "Значение", "Ед. изм.", "Источник"};

struct Record {
  std::string title;    // the page's title: "Характеристики бетона"
  std::string subject;  // a short name of what is described: "Бетон C25/30"
  Table inputs;         // what the page was given
  std::vector<Value> values;
  // Notes for the reader, in order; the first explains the mark of rounded
  // substitutions when any value has one.
  std::vector<std::string> notes;
};

// Where the class table's values come from.
inline constexpr std::string_view kClassTableSource = "СНБ 5.03.01, табл. 6.1, 6.2";

// The mark after a substitution with rounded texts, and before its note.
inline constexpr std::string_view kRoundedMark = "*";

// The record of the concrete page for a class (0..14), a grade (0..4) and
// the reinforced flag: the three selections as inputs, then the page's ten
// fields in page order. The seven characteristics cite the class table; γc
// is 1,5, 1,5 / (1,1 − 0,002 · fck) or 1,8 as the design values take it;
// fcd = fck / γc and fctd = fctk,0.05 / γc with the shown texts put in. A
// substitution of a γc shown rounded is marked and explained in a note.
// Throws std::out_of_range for a class or grade outside the lists.
//   ConcreteRecord(10, 2, true, ',') -> values[8] ==
//     {"fcd", "расчетное сопротивление бетона сжатию", "fck / γc", "55 / 1,52",
//      "36,30", "МПа", ..., rounded {"γc"}}
//   ConcreteRecord(4, 2, true, '.') -> values[8].substitution == "25 / 1.5", no note
Record ConcreteRecord(int classIndex, int gradeIndex, bool reinforced, char separator);

// The record of the calculator for bar groups in order (the page's five, or
// any number): each group's diameter, count and length as inputs (with a
// "Марка" column when `marks` names any; `marks` is empty or one per group),
// then for group i the bar table's area of one bar ai and mass of one metre
// mi, Asi = ai · ni and Mi = mi · ni · li · 0,001, and last the totals As and
// M as sums of the groups. An unreadable count or length is "0" and counts
// as 0, as on the page. Throws std::out_of_range for a diameter index
// outside 0..22.
//   one group {12, "1", "1000"} under ',' -> values
//     a1 "4,909", m1 "3,84", As1 = "a1 · n1" "4,909 · 1" "4,909",
//     M1 = "m1 · n1 · l1 · 0,001" "3,84 · 1 · 1000 · 0,001" "3,840", As "4,909", M "3,840"
Record BarsRecord(std::span<const rebar::GroupInput> groups, char separator,
                  std::span<const std::string> marks = {});

}  // namespace report
