// Lines that must wait for the end of the input, in flat memory: held in
// memory up to a limit, then in a temporary file that the system removes
// when it is closed.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace calc {

class Spool {
 public:
  // Holds up to `memoryLimit` bytes in memory before it moves them to a
  // temporary file made by calc::TemporaryFile.
  explicit Spool(std::size_t memoryLimit = kMemoryLimit) : memoryLimit_(memoryLimit) {}
  ~Spool();
  Spool(const Spool&) = delete;
  Spool& operator=(const Spool&) = delete;

  static constexpr std::size_t kMemoryLimit = 1 << 20;

  // Appends a line, given without its line end; it must hold no '\n'. After
  // a failure (Error()) nothing more is kept.
  void Append(std::string_view line);

  // Calls `each` with every line in the order appended, once. Returns 0, or
  // the errno of the first failure of the temporary file (making, writing or
  // reading it), in which case the lines are not all given.
  //   Append("a"), Append(""), Append("b"): Replay gives "a", "", "b"
  int Replay(const std::function<void(std::string_view)>& each);

  int Error() const { return error_; }

 private:
  void MoveToFile();

  std::size_t memoryLimit_;
  std::string held_;  // lines ended by '\n', in memory or waiting to be written
  std::FILE* file_ = nullptr;
  int error_ = 0;
};

}  // namespace calc
