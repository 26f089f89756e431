// Inputs for the tests of schedule reading: a text that fails after some of
// its bytes, endless input such as /dev/zero gives, and a record as a
// reader gives it, to compare whole tables of them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "calc/record_reader.h"

namespace calc_testing {

// One record: its line, its fields (or its problem).
struct Got {
  std::size_t line;
  std::vector<std::string> fields;
  calc::LineProblem problem = calc::LineProblem::None;

  bool operator==(const Got&) const = default;
};

inline void PrintTo(const Got& g, std::ostream* os) {
  *os << "line " << g.line << " problem " << static_cast<int>(g.problem) << " {";
  for (const auto& f : g.fields) *os << '[' << f << ']';
  *os << '}';
}

// What a reader (record or schedule) holds now, as a Got.
template <typename Reader>
Got Current(const Reader& reader) {
  Got g{reader.Line(), {}, reader.Problem()};
  if (g.problem == calc::LineProblem::None) {
    for (const auto field : reader.Fields()) g.fields.emplace_back(field);
  }
  return g;
}

// The first `cut` bytes of a text, `piece` bytes at a time, then a failure
// (EIO); a cut past the text's end gives the whole text and then its end.
class CutSource : public calc::ByteSource {
 public:
  CutSource(std::string text, std::size_t cut, std::size_t piece = 3)
      : text_(std::move(text)), cut_(cut), piece_(piece) {}
  long Read(char* buffer, std::size_t size) override {
    if (offset_ == cut_) return -EIO;
    const std::size_t count = std::min({size, cut_ - offset_, text_.size() - offset_, piece_});
    std::memcpy(buffer, text_.data() + offset_, count);
    offset_ += count;
    return static_cast<long>(count);
  }
  std::size_t read() const { return offset_; }

 private:
  std::string text_;
  std::size_t cut_;
  std::size_t piece_;
  std::size_t offset_ = 0;
};

// `start`, then one byte over and over, as /dev/zero gives zeros; it ends
// after 64 MiB, so that a reader that read on to a line's end would end
// too (and fail its test rather than hang).
class EndlessSource : public calc::ByteSource {
 public:
  explicit EndlessSource(char byte, std::string start = {})
      : byte_(byte), start_(std::move(start)) {}
  long Read(char* buffer, std::size_t size) override {
    if (read_ < start_.size()) {
      const std::size_t count = start_.copy(buffer, size, read_);
      read_ += count;
      return static_cast<long>(count);
    }
    if (read_ > (std::size_t{64} << 20)) return 0;
    std::memset(buffer, byte_, size);
    read_ += size;
    return static_cast<long>(size);
  }
  std::size_t read() const { return read_; }

 private:
  char byte_;
  std::string start_;
  std::size_t read_ = 0;
};

}  // namespace calc_testing
