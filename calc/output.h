// Where the program's texts go: a buffered stream of bytes that remembers
// the first failure of its destination, so that a report can be written in
// small pieces and judged once.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace calc {

class Output {
 public:
  Output() = default;
  virtual ~Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  // Appends bytes; they reach the destination once enough are held, or at
  // Flush. Nothing more is delivered after a failure.
  void Write(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kChunk) Flush();
  }

  // Hands every held byte to the destination. Returns 0, or the errno of
  // the first failure (now or earlier).
  int Flush();

  // The errno of the first failure; 0 while every delivery succeeded.
  int Error() const { return error_; }

 protected:
  // Delivers all of `bytes`; returns 0 or the errno of the failure.
  virtual int Deliver(std::string_view bytes) = 0;

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  std::string buffer_;
  int error_ = 0;
};

// An output into a string, for tests and for texts built before they are
// converted to another character set.
class StringOutput : public Output {
 public:
  // Everything written so far, including what is still buffered.
  const std::string& Text() {
    Flush();
    return text_;
  }

 protected:
  int Deliver(std::string_view bytes) override {
    text_.append(bytes);
    return 0;
  }

 private:
  std::string text_;
};

// An output to a C stream (standard output or error), each delivery written
// whole and flushed by console::WriteAll.
class StreamOutput : public Output {
 public:
  explicit StreamOutput(std::FILE* stream) : stream_(stream) {}

 protected:
  int Deliver(std::string_view bytes) override;

 private:
  std::FILE* stream_;
};

}  // namespace calc
