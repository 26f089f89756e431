// A page as a table for a spreadsheet: the captions, units and texts the
// page shows, one value to a cell.
#pragma once

#include <span>
#include <string>

#include "numtext/shown_field.h"
#include "rebar/calculator.h"
#include "report/record.h"

namespace report {

// The caption shown for a field, with ", unit" after it unless the caption
// already ends in its unit.
//   {"Диаметр", unit "мм"} -> "Диаметр, мм";  {"Длина, мм", "мм"} -> "Длина, мм"
std::string CaptionWithUnit(const numtext::ShownField& field);

// The concrete page without a header row: the three selections as
// caption | text | "" ("да" or "нет" for the reinforced box), then the ten
// fields in page order as symbol | shown text | unit. Throws
// std::out_of_range for a class or grade outside the lists.
//   (4, 2, true, ',') -> {"Класс бетона", "C25/30", ""}, ...,
//                        {"fck", "25", "МПа"}, ..., {"γc", "1,5", ""}, ...
Table ConcreteTable(int classIndex, int gradeIndex, bool reinforced, char separator);

// The calculator: a header of the five column captions with their units,
// one row per group (diameter, count, length, area, mass as shown), then
// "Всего" with the two totals. Throws std::out_of_range for a diameter index
// outside 0..22.
//   {12, "1", "1000"} under ',' -> header {"Диаметр, мм", "Кол-во", "Длина, мм",
//     "Площадь, см2", "Масса, кг"}, {"25", "1", "1000", "4,909", "3,840"},
//     {"Всего", "", "", "4,909", "3,840"}
Table BarsTable(std::span<const rebar::GroupInput> groups, char separator);

}  // namespace report
