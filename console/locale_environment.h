// The locale variables of a process and what the program takes from them:
// the language of its messages and the character set of its output.
#pragma once

#include <string>
#include <string_view>

namespace console {

// The locale variables as the environment holds them; an unset variable is
// empty. On Windows they are filled from the user's settings instead: the
// interface languages in order of preference, the regional format's locale
// name and its decimal separator.
struct LocaleEnvironment {
  std::string language;    // LANGUAGE: languages in order of preference, "ru:en"
  std::string lcAll;       // LC_ALL
  std::string lcMessages;  // LC_MESSAGES
  std::string lcCtype;     // LC_CTYPE
  std::string lcNumeric;   // LC_NUMERIC
  std::string lang;        // LANG
  // The decimal separator the system's regional settings give where they
  // give one of their own (Windows, where the user may change it apart from
  // the locale); 0 where the locale name decides.
  char decimalSeparator = 0;
};

// The characters that separate the parts of a locale name
// (language_TERRITORY.codeset@modifier, or language-Script in a tag).
inline constexpr std::string_view kLocaleNameSeparators = "_-.@";

// A letter of a locale name in lower case; other characters as they are.
inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The variables of this process (on Windows, the user's settings). Only
// start-up code calls it; everything else takes the result as an argument.
LocaleEnvironment ProcessEnvironment();

// The locale name that governs one category, as the C library and Qt pick
// it: LC_ALL, else the category's own variable, else LANG. Empty when none
// is set.
//   MessagesLocale({.lcAll = "", .lcMessages = "ru_RU.UTF-8", .lang = "en_US.UTF-8"})
//     -> "ru_RU.UTF-8"
std::string_view MessagesLocale(const LocaleEnvironment& env);
std::string_view CtypeLocale(const LocaleEnvironment& env);
std::string_view NumericLocale(const LocaleEnvironment& env);

// The language code of a locale or language name: the letters before any
// '_', '-', '.' or '@', in lower case. "C", "POSIX" and "" have none.
//   LanguageOf("ru_RU.UTF-8") -> "ru";  LanguageOf("C.UTF-8") -> ""
std::string LanguageOf(std::string_view name);

// Whether the user's messages go out in Russian: the first language of
// LANGUAGE when it is set, else the language of MessagesLocale, is Russian.
// This is the rule by which Qt orders the user's interface languages, so the
// window's command line and lorit-calc answer in the same language.
//   {.language = "ru:en"} -> true;  {.lcAll = "C", .lang = "ru_RU.UTF-8"} -> false
//   {.lcMessages = "ru_RU.KOI8-R", .lang = "en_GB.UTF-8"} -> true
bool ReadsRussian(const LocaleEnvironment& env);

// The character set named inside a locale name: the part after '.' up to
// any '@'. Empty when the name names none.
//   CodesetOf("ru_RU.KOI8-R") -> "KOI8-R";  CodesetOf("sr_RS.UTF-8@latin") -> "UTF-8"
//   CodesetOf("ru_RU") -> ""
std::string CodesetOf(std::string_view name);

}  // namespace console
