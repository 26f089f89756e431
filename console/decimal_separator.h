// The decimal separator the user's locale asks for, found from the locale's
// name alone, so that a program without Qt takes the same separator as the
// window (which asks Qt) even where the C library's locale is not installed.
#pragma once

#include <string_view>

#include "console/locale_environment.h"

namespace console {

// The decimal separator of a locale name, as Qt's locale data gives it:
// ',' where QLocale(name).decimalPoint() is ",", '.' for every other answer
// (a full stop, the Arabic decimal separator, the C locale). The name is read
// as Qt reads it: language, then an optional four-letter script, then a
// territory, separated by '_', '-', '.' or '@'; a language, script or
// territory that the data does not hold counts as not given, and a name
// without a language of two or three letters is the C locale.
//   DecimalSeparatorOf("ru_RU.UTF-8") -> ',';  DecimalSeparatorOf("de_CH") -> '.'
//   DecimalSeparatorOf("en_ZA.UTF-8") -> ',';  DecimalSeparatorOf("C.UTF-8") -> '.'
//   DecimalSeparatorOf("uz_AF") -> '.' (Arabic script);  DecimalSeparatorOf("") -> '.'
char DecimalSeparatorOf(std::string_view localeName);

// The user's decimal separator: env.decimalSeparator where the system's
// settings give one, else that of NumericLocale(env), the C locale when no
// variable is set. This is the separator the window takes from
// QLocale::system() in the same environment.
//   {.lcNumeric = "de_DE.UTF-8", .lang = "en_US.UTF-8"} -> ','
//   {.lcAll = "C", .lang = "ru_RU.UTF-8"} -> '.'
//   {.lcNumeric = "ru-RU", .decimalSeparator = '.'} -> '.'
char UserDecimalSeparator(const LocaleEnvironment& env);

}  // namespace console
