#include "calc/process.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "console/decimal_separator.h"
#include "console/locale_environment.h"
#include "console/output.h"

namespace calc {
namespace {

class ProcessStreams : public Streams {
 public:
  using Streams::Streams;

  std::unique_ptr<ByteSource> Open(const std::string& path, int& error) override {
    return OpenFile(path, error);
  }
};

}  // namespace

Environment ProcessEnvironment() {
  const console::LocaleEnvironment locale = console::ProcessEnvironment();
  Environment environment;
  environment.russian = console::ReadsRussian(locale);
  environment.codeset = console::LocaleCodeset(locale);
  environment.separator = console::UserDecimalSeparator(locale);
  return environment;
}

int RunOnStandardStreams(const std::vector<std::string_view>& arguments,
                         const Environment& environment) {
  StreamOutput out(stdout);
  StreamOutput err(stderr);
  const std::unique_ptr<ByteSource> in = StandardInput();
  ProcessStreams streams(out, err, *in);
  try {
    return Run(arguments, environment, streams);
  } catch (const std::bad_alloc&) {
    // Run reports memory running out itself; this is for a report that
    // could not be made either. A plain text, which needs no memory.
    std::fputs("lorit-calc: out of memory\n", stderr);
    return kExitBadInput;
  }
}

}  // namespace calc
