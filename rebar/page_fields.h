// What the calculator page shows for each bar group, column by column: the
// diameter, count and length the user gives and the area and mass it shows,
// each with its symbol, caption, unit and text format. The window's column
// captions and accessible names, the recalculation's texts and the command
// line's headings all come from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "numtext/shown_field.h"

namespace rebar {

// The page's title, on its tab.
inline constexpr std::string_view kPageTitle = "Арматурный калькулятор";

// The caption of the totals' row, in every Russian table of the groups:
// the copied table, the text table and (in lower case) the totals' names;
// and in English tables.
inline constexpr std::string_view kTotalCaption = "Всего";
inline constexpr std::string_view kTotalCaptionEnglish = "Total";

// The marks of bar groups, which the page does not have: a schedule's own
// column, in the calculation record and the command line's tables.
inline constexpr std::string_view kMarkCaption = "Марка";
inline constexpr std::string_view kMarkCaptionEnglish = "Mark";

// The columns in page order, left to right.
enum Column : std::size_t {
  kDiameterColumn,
  kCountColumn,
  kLengthColumn,
  kAreaColumn,
  kMassColumn
};

inline constexpr std::size_t kColumnCount = kMassColumn + 1;

// Areas and masses, of a group and in total: 3 decimals, at most 7 digits.
inline constexpr numtext::TextFormat kResultFormat = numtext::TextFormat::Fixed(7, 3);

// The calculator has no hints. The diameter is the list's entry, the count
// and length the texts as typed.
inline constexpr std::array<numtext::ShownField, kColumnCount> kColumns{{
    {"d", "Диаметр", "мм", "", numtext::TextFormat::Entry(), "Diameter", "Диаметр"},
    {"n", "Кол-во", "", "", numtext::TextFormat::Entry(), "Count", "Количество"},
    {"l", "Длина, мм", "мм", "", numtext::TextFormat::Entry(), "Length, mm", "Длина в миллиметрах"},
    {"As", "Площадь, см2", "см2", "", kResultFormat, "Area, cm2",
     "Площадь в квадратных сантиметрах"},
    {"M", "Масса, кг", "кг", "", kResultFormat, "Mass, kg", "Масса в килограммах"},
}};

}  // namespace rebar
