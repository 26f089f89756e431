/*
 * Picks the locale name that governs each category by the precedence LC_ALL, then the category's
 * own variable, then LANG. It also reads the language and the codeset out of such names. The
 * Russian test prefers the first entry of LANGUAGE to the messages locale.
 */
#include "console/locale_environment.h"

namespace console {
namespace {

// The returned view points into env's strings, so it must not outlive env.
std::string_view Governing(const LocaleEnvironment& env, const std::string& own) {
  if (!env.lcAll.empty()) return env.lcAll;
  if (!own.empty()) return own;
  return env.lang;
}

}  // namespace

std::string_view MessagesLocale(const LocaleEnvironment& env) {
  return Governing(env, env.lcMessages);
}

std::string_view CtypeLocale(const LocaleEnvironment& env) { return Governing(env, env.lcCtype); }

std::string_view NumericLocale(const LocaleEnvironment& env) {
  return Governing(env, env.lcNumeric);
}

std::string LanguageOf(std::string_view name) {
  const std::size_t end = name.find_first_of(kLocaleNameSeparators);
  std::string language(name.substr(0, end));
  for (char& c : language) c = AsciiLower(c);
  // "C.UTF-8" lowers to "c" and yields empty, so it matches no language code.
  if (language == "c" || language == "posix") return {};
  return language;
}

bool ReadsRussian(const LocaleEnvironment& env) {
  std::string_view first = MessagesLocale(env);
  if (!env.language.empty()) {
    const std::string_view list = env.language;
    // A LANGUAGE without a colon is taken whole; "ru:en" gives "ru".
    first = list.substr(0, list.find(':'));
  }
  return LanguageOf(first) == "ru";
}

std::string CodesetOf(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return {};
  const std::string_view rest = name.substr(dot + 1);
  return std::string(rest.substr(0, rest.find('@')));
}

}  // namespace console
