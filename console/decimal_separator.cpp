#include "console/decimal_separator.h"

#include <algorithm>
#include <optional>
#include <string>

namespace console {
namespace {

// Languages that have a decimal comma in at least one of their locales in
// Qt's locale data (CLDR's, as Qt carries it). The table is written by
// `decimal_separator_test --print-table` (tests/ui), which also checks the
// rules below against Qt for every locale name it can form; regenerate it
// when that test fails on a newer Qt. `codes` lists every code by which Qt names the language
// (ISO 639-1, 639-2 and 639-3 and the legacy ones). `locales` is empty when
// every locale of the language has a decimal comma; otherwise it lists each
// locale as SCRIPT_TERRITORY followed by its separator, in Qt's order, the
// language's default locale first.
struct CommaLanguage {
  std::string_view codes;
  std::string_view locales;
};

constexpr CommaLanguage kCommaLanguages[] = {
#include "console/decimal_comma_languages.inc"
};

// A locale of a language with both separators.
struct Locale {
  std::string_view script;
  std::string_view territory;
  char separator;
};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsTagCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The parts of a locale name, normalised as the data writes them: language
// in lower case, script capitalised, territory in upper case; empty when not
// given.
struct NameParts {
  std::string language;
  std::string script;
  std::string territory;
};

// Reads language[_Script][_TERRITORY] with any of "_-.@" between the parts,
// as Qt does: parsing stops at the first part that is not letters and digits
// (a codeset such as "UTF-8" after the territory is never reached), the
// second part is a script only when it has four characters, and a name
// whose first part is not two or three characters long has no language.
std::optional<NameParts> SplitName(std::string_view name) {
  NameParts parts;
  enum { kLanguage, kScript, kTerritory, kDone } state = kLanguage;
  while (!name.empty() && state != kDone) {
    const std::size_t end = std::min(name.find_first_of(kLocaleNameSeparators), name.size());
    const std::string_view tag = name.substr(0, end);
    bool valid = !tag.empty();
    for (const char c : tag) valid = valid && IsTagCharacter(c);
    if (!valid) break;
    const bool more = end < name.size();
    name.remove_prefix(more ? end + 1 : end);
    std::string text(tag);
    switch (state) {
      case kLanguage:
        if (tag.size() != 2 && tag.size() != 3) return std::nullopt;
        for (char& c : text) c = AsciiLower(c);
        parts.language = text;
        state = more ? kScript : kDone;
        break;
      case kScript:
        if (tag.size() == 4) {
          text[0] = Upper(text[0]);
          for (std::size_t i = 1; i < text.size(); ++i) text[i] = AsciiLower(text[i]);
          parts.script = text;
          state = more ? kTerritory : kDone;
          break;
        }
        [[fallthrough]];
      case kTerritory:
        for (char& c : text) c = Upper(c);
        parts.territory = text;
        state = kDone;
        break;
      case kDone:
        break;
    }
  }
  if (state == kLanguage) return std::nullopt;
  return parts;
}

bool ListsCode(std::string_view codes, std::string_view code) {
  while (!codes.empty()) {
    const std::size_t space = codes.find(' ');
    if (codes.substr(0, space) == code) return true;
    if (space == std::string_view::npos) break;
    codes.remove_prefix(space + 1);
  }
  return false;
}

// The next locale of a `locales` list, advancing the list past it.
Locale NextLocale(std::string_view& locales) {
  const std::size_t end = locales.find(' ');
  std::string_view entry = locales.substr(0, end);
  locales.remove_prefix(end == std::string_view::npos ? locales.size() : end + 1);
  const std::size_t underscore = entry.find('_');
  return {entry.substr(0, underscore), entry.substr(underscore + 1, entry.size() - underscore - 2),
          entry.back()};
}

// The first locale of the list matching a script and a territory (an empty
// one matches any).
std::optional<Locale> Find(std::string_view locales, std::string_view script,
                           std::string_view territory) {
  while (!locales.empty()) {
    const Locale locale = NextLocale(locales);
    if ((script.empty() || locale.script == script) &&
        (territory.empty() || locale.territory == territory)) {
      return locale;
    }
  }
  return std::nullopt;
}

// Qt's search for the locale of a name within one language: the exact
// script and territory; else the script (the default locale when it is
// written in that script, as the likely territory for it is the default's);
// else the territory in the language's default script, then in any script;
// else the language's default locale.
char SeparatorWithin(std::string_view locales, const NameParts& parts) {
  const Locale fallback = *Find(locales, {}, {});
  if (!parts.script.empty()) {
    if (!parts.territory.empty()) {
      if (const auto exact = Find(locales, parts.script, parts.territory)) return exact->separator;
    }
    if (fallback.script == parts.script) return fallback.separator;
    if (const auto inScript = Find(locales, parts.script, {})) return inScript->separator;
  }
  if (!parts.territory.empty()) {
    if (const auto own = Find(locales, fallback.script, parts.territory)) return own->separator;
    if (const auto any = Find(locales, {}, parts.territory)) return any->separator;
  }
  return fallback.separator;
}

}  // namespace

char DecimalSeparatorOf(std::string_view localeName) {
  const std::optional<NameParts> parts = SplitName(localeName);
  if (!parts) return '.';
  for (const CommaLanguage& language : kCommaLanguages) {
    if (!ListsCode(language.codes, parts->language)) continue;
    if (language.locales.empty()) return ',';
    return SeparatorWithin(language.locales, *parts);
  }
  return '.';
}

char UserDecimalSeparator(const LocaleEnvironment& env) {
  if (env.decimalSeparator != 0) return env.decimalSeparator;
  return DecimalSeparatorOf(NumericLocale(env));
}

}  // namespace console
