// lorit-calc: the concrete page and the bar calculator of Лорит on the
// command line. The POSIX start-up: SIGPIPE and the standard descriptors,
// then the shared start-up of process.h.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>
#include <vector>

#include "calc/process.h"

namespace {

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

  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return calc::RunOnStandardStreams(arguments, calc::ProcessEnvironment());
}
