// lorit-calc run whole on strings, for the tests of its output and of its
// messages: the streams, the environments and a call that returns the
// exit status and both streams.
#pragma once

#include <cerrno>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/run.h"
#include "console/output.h"

namespace calc_testing {

struct Result {
  int status;
  std::string out;
  std::string err;
};

// An output whose destination is full.
class FullOutput : public calc::Output {
 protected:
  int Deliver(std::string_view) override { return ENOSPC; }
};

class TestStreams : public calc::Streams {
 public:
  TestStreams(calc::Output& out, calc::Output& err, calc::ByteSource& in,
              std::map<std::string, std::string> files)
      : Streams(out, err, in), files_(std::move(files)) {}

  std::unique_ptr<calc::ByteSource> Open(const std::string& path, int& error) override {
    const auto found = files_.find(path);
    if (found == files_.end()) {
      error = ENOENT;
      return nullptr;
    }
    return std::make_unique<calc::StringSource>(found->second);
  }

 private:
  std::map<std::string, std::string> files_;
};

// A user of each language, and a Russian one whose terminal is KOI8-R.
inline const calc::Environment kEnglish{false, "UTF-8", '.'};
inline const calc::Environment kRussian{true, "UTF-8", ','};
inline const calc::Environment kRussianKoi8{true, "KOI8-R", ','};

// Whether texts can be written in other character sets than UTF-8 here
// (KOI8-R is asked). The C library's converters live in files of their own
// (gconv modules), which a cross-built test run under an emulator may not
// have, and Windows programs write UTF-8 only.
inline bool HasCharsetConverters() { return console::ToCharset("Л", "KOI8-R") == "\xEC"; }

inline Result RunCalc(std::vector<std::string> arguments,
                      const calc::Environment& environment = kEnglish, std::string input = {},
                      std::map<std::string, std::string> files = {}) {
  calc::StringOutput out;
  calc::StringOutput err;
  calc::StringSource in(std::move(input));
  TestStreams streams(out, err, in, std::move(files));
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  const int status = calc::Run(views, environment, streams);
  return {status, out.Text(), err.Text()};
}

}  // namespace calc_testing
