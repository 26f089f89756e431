// lorit-calc as a whole: reads the command line, computes and writes, and
// says what went wrong; everything it touches is handed in, so tests run it
// on strings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calc/output.h"
#include "calc/schedule.h"

namespace calc {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitBadInput = 1;  // bad data, a file that cannot be read, a failed write
inline constexpr int kExitUsage = 2;     // a wrong argument

// What the program takes from its environment.
struct Environment {
  bool russian = false;           // messages and text headings in Russian
  std::string codeset = "UTF-8";  // the character set of messages and text tables
  char separator = '.';           // the user's decimal separator, as the window takes it
};

// Where the program reads and writes.
class Streams {
 public:
  Streams(Output& out, Output& err, ByteSource& in) : out_(out), err_(err), in_(in) {}
  virtual ~Streams() = default;
  Streams(const Streams&) = delete;
  Streams& operator=(const Streams&) = delete;

  Output& out() { return out_; }
  Output& err() { return err_; }
  ByteSource& in() { return in_; }

  // Opens a file for reading; nullptr with `error` set to the errno when it
  // cannot be opened.
  virtual std::unique_ptr<ByteSource> Open(const std::string& path, int& error) = 0;

 private:
  Output& out_;
  Output& err_;
  ByteSource& in_;
};

// At most this many bad lines of a schedule are described; the rest are
// counted.
inline constexpr std::size_t kReportedBadLines = 20;

// Runs the program on its arguments (without the program's name) and
// returns its exit status: kExitSuccess, kExitBadInput or kExitUsage. On
// bad input the output stops before the bad line and has no total; every
// bad line is named on the error stream, as soon as it is met. Standard
// output is flushed before returning, and a failed write is reported there
// and gives kExitBadInput; so does memory running out (std::bad_alloc),
// which is reported in the user's language.
int Run(const std::vector<std::string_view>& arguments, const Environment& environment,
        Streams& streams);

}  // namespace calc
