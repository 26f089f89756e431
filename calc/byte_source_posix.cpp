// Reading standard input and files with read(2); temporary files by
// mkstemp(3).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "calc/byte_source.h"

namespace calc {
namespace {

class DescriptorSource : public ByteSource {
 public:
  DescriptorSource(int fd, bool owned) : fd_(fd), owned_(owned) {}
  ~DescriptorSource() override {
    if (owned_) ::close(fd_);
  }
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;

  long Read(char* buffer, std::size_t size) override {
    while (true) {
      const ssize_t count = ::read(fd_, buffer, size);
      if (count >= 0) return static_cast<long>(count);
      if (errno != EINTR) return -errno;
    }
  }

 private:
  int fd_;
  bool owned_;
};

}  // namespace

std::unique_ptr<ByteSource> StandardInput() {
  return std::make_unique<DescriptorSource>(STDIN_FILENO, false);
}

std::unique_ptr<ByteSource> OpenFile(const std::string& path, int& error) {
  const int fd =
      ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // NOLINT(cppcoreguidelines-pro-type-vararg)
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  return std::make_unique<DescriptorSource>(fd, true);
}

std::FILE* TemporaryFile(int& error) {
  // In TMPDIR, as sort(1) keeps its runs, else /tmp; unlinked at once, so
  // the system removes it however the program ends.
  const char* folder = std::getenv("TMPDIR");  // NOLINT(concurrency-mt-unsafe): one thread
  std::string path = folder != nullptr && *folder != '\0' ? folder : "/tmp";
  path += "/lorit-calc.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd < 0) {
    error = errno;
    return nullptr;
  }
  ::unlink(path.c_str());
  std::FILE* file = ::fdopen(fd, "w+b");
  if (file == nullptr) {
    error = errno;
    ::close(fd);
  }
  return file;
}

}  // namespace calc
