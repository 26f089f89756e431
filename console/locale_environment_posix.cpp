// The POSIX side of console/locale_environment.h: the locale variables.
#include <cstdlib>

#include "console/locale_environment.h"

namespace console {
namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): start-up only
  return value ? std::string(value) : std::string();
}

}  // namespace

LocaleEnvironment ProcessEnvironment() {
  return {Variable("LANGUAGE"), Variable("LC_ALL"),     Variable("LC_MESSAGES"),
          Variable("LC_CTYPE"), Variable("LC_NUMERIC"), Variable("LANG")};
}

}  // namespace console
