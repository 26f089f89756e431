// The Windows side of console/locale_environment.h: the user's interface
// languages and regional format from the system's settings, where Qt's
// window takes them from too. Windows programs do not read LANG or LC_*.
#include <windows.h>

#include <algorithm>
#include <string>

#include "console/locale_environment.h"

namespace console {
namespace {

std::string Narrow(const wchar_t* wide, int length) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(std::max(size, 0)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, out.data(), size, nullptr, nullptr);
  return out;
}

// The user's interface languages in order of preference, as LANGUAGE lists
// them: "ru-RU:en-US". Empty when the system gives none.
std::string InterfaceLanguages() {
  ULONG count = 0;
  ULONG size = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0) {
    return {};
  }
  // Names each ended by a null, the list by a second one: "ru-RU\0en-US\0\0".
  std::wstring names(size, L'\0');
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
  std::string list;
  for (std::size_t start = 0; start < names.size() && names[start] != L'\0';) {
    const std::size_t end = names.find(L'\0', start);
    if (!list.empty()) list += ':';
    list += Narrow(names.data() + start, static_cast<int>(end - start));
    start = end + 1;
  }
  return list;
}

}  // namespace

LocaleEnvironment ProcessEnvironment() {
  LocaleEnvironment env;
  env.language = InterfaceLanguages();
  env.lcMessages = env.language.substr(0, env.language.find(':'));
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (const int length = GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH); length > 1) {
    env.lang = Narrow(name, length - 1);
    env.lcNumeric = env.lang;
  }
  // The separator as the user set it, which may differ from the format's own.
  wchar_t separator[8] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) > 0) {
    env.decimalSeparator = separator[0] == L',' && separator[1] == L'\0' ? ',' : '.';
  }
  return env;
}

}  // namespace console
