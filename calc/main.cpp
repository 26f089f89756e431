// lorit-calc: the concrete page and the bar calculator of Лорит on the
// command line. Start-up only: the user's language, character set and
// decimal separator from the environment, the standard streams, then Run.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run.h"
#include "console/decimal_separator.h"
#include "console/locale_environment.h"
#include "console/output.h"

namespace {

class ProcessStreams : public calc::Streams {
 public:
  using Streams::Streams;

  std::unique_ptr<calc::ByteSource> Open(const std::string& path, int& error) override {
    return calc::OpenFile(path, error);
  }
};

// A standard descriptor that is closed would be handed to the next file
// opened, and the output would land in it. Each closed one is held by
// /dev/null opened the wrong way round, so using it fails as a closed one
// does: reading standard input or writing the output reports EBADF.
void HoldClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 &&
        errno == EBADF) {  // NOLINT(cppcoreguidelines-pro-type-vararg)
      ::open("/dev/null",
             fd == 0 ? O_WRONLY : O_RDONLY);  // NOLINT(cppcoreguidelines-pro-type-vararg)
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A reader that goes away (`| head`) ends the program quietly, as it ends
  // cat, even when the parent left SIGPIPE ignored.
  std::signal(SIGPIPE, SIG_DFL);
  HoldClosedStandardDescriptors();

  const console::LocaleEnvironment locale = console::ProcessEnvironment();
  calc::Environment environment;
  environment.russian = console::ReadsRussian(locale);
  environment.codeset = console::LocaleCodeset(locale);
  environment.separator = console::UserDecimalSeparator(locale);

  calc::StreamOutput out(stdout);
  calc::StreamOutput err(stderr);
  const std::unique_ptr<calc::ByteSource> in = calc::StandardInput();
  ProcessStreams streams(out, err, *in);
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  try {
    return calc::Run(arguments, environment, streams);
  } catch (const std::bad_alloc&) {
    // Run reports memory running out itself; this is for a report that
    // could not be made either. A plain text, which needs no memory.
    std::fputs("lorit-calc: out of memory\n", stderr);
    return calc::kExitBadInput;
  }
}
