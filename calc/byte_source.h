// Where the bytes of a schedule come from: a string for the tests, a
// descriptor or a file for the program; and the temporary files that hold
// what must wait for the end of a schedule. The platform's own reads are in
// byte_source_posix.cpp.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace calc {

class ByteSource {
 public:
  ByteSource() = default;
  virtual ~ByteSource() = default;
  ByteSource(const ByteSource&) = delete;
  ByteSource& operator=(const ByteSource&) = delete;

  // Reads up to `size` bytes into `buffer`: the count read, 0 at the end,
  // or an errno as a negative number.
  virtual long Read(char* buffer, std::size_t size) = 0;
};

// The bytes of a string, handed out at most `piece` bytes at a time (tests
// use small pieces to cut lines at every place).
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string text, std::size_t piece = 1 << 16)
      : text_(std::move(text)), piece_(piece) {}
  long Read(char* buffer, std::size_t size) override;

 private:
  std::string text_;
  std::size_t piece_;
  std::size_t offset_ = 0;
};

// The program's standard input; it stays open.
std::unique_ptr<ByteSource> StandardInput();

// A file opened for reading by its path as the command line gives it,
// closed with the source; nullptr with `error` set to the errno when it
// cannot be opened.
//   OpenFile("/nonexistent", error) -> nullptr, error == ENOENT
std::unique_ptr<ByteSource> OpenFile(const std::string& path, int& error);

// A new temporary file open for reading and writing, removed by the system
// when it is closed (or the program ends); nullptr with `error` set to the
// errno when none can be made.
std::FILE* TemporaryFile(int& error);

}  // namespace calc
