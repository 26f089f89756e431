// Feeds arbitrary bytes to the schedule's record reader, as a file of each
// encoding, and checks:
// - it never reads outside its buffers (AddressSanitizer) and always ends;
// - in a given encoding, the records are the same whether the input comes
//   whole or a few bytes at a time, so no line end, quote, character or
//   surrogate pair cut between two reads is taken differently;
// - records come in the order of their lines, each on a later line than
//   the one before, and a record without a problem has at least one field;
// - a failure to read, at any place, gives the records whose lines had
//   ended (the same as without the failure, up to there) and then the
//   failure, once;
// - the schedule reader on top of it ends too, header or not.
//
// The first byte chooses the encoding (or none) and the size of the pieces.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "calc/record_reader.h"
#include "calc/schedule.h"

namespace {

using calc::LineProblem;

struct Record {
  std::size_t line;
  LineProblem problem;
  std::vector<std::string> fields;

  bool operator==(const Record&) const = default;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "record reader property broken: %s\n", what);
  std::abort();
}

// The text handed out `piece` bytes at a time, failing after `cut` bytes
// when `cut` is within it.
class PieceSource : public calc::ByteSource {
 public:
  PieceSource(std::string_view text, std::size_t piece, std::size_t cut)
      : text_(text), piece_(piece), cut_(cut) {}
  long Read(char* buffer, std::size_t size) override {
    if (offset_ == cut_) return -EIO;
    const std::size_t count = std::min({size, piece_, text_.size() - offset_, cut_ - offset_});
    std::memcpy(buffer, text_.data() + offset_, count);
    offset_ += count;
    return static_cast<long>(count);
  }

 private:
  std::string_view text_;
  std::size_t piece_;
  std::size_t cut_;
  std::size_t offset_ = 0;
};

std::vector<Record> ReadAll(std::string_view text, std::optional<calc::Encoding> encoding,
                            std::size_t piece, std::size_t cut) {
  PieceSource source(text, piece, cut);
  calc::RecordReader reader(source, encoding);
  std::vector<Record> records;
  while (reader.NextRecord(';')) {
    Record r{reader.Line(), reader.Problem(), {}};
    if (r.problem == LineProblem::None) {
      for (const std::string_view field : reader.Fields()) r.fields.emplace_back(field);
      if (r.fields.empty()) Fail("a record without fields");
    }
    if (!records.empty() && r.line <= records.back().line) Fail("records out of line order");
    if (!records.empty() && records.back().problem == LineProblem::ReadFailed) {
      Fail("a record after a read failure");
    }
    records.push_back(std::move(r));
  }
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  constexpr std::size_t kWhole = std::size_t{1} << 20;
  const std::size_t piece = 1 + (choice >> 4) % 5;
  std::optional<calc::Encoding> encoding;
  if ((choice & 0x0F) < calc::kEncodingCount) {
    encoding = calc::kEncodingNames[choice & 0x0F].encoding;
  }

  const std::vector<Record> whole = ReadAll(text, encoding, kWhole, kWhole);
  if (encoding) {
    if (ReadAll(text, encoding, piece, kWhole) != whole) Fail("pieces read differently");
    // A failure part of the way: the records before it are as without it.
    const std::size_t cut = text.size() / 2;
    const std::vector<Record> failed = ReadAll(text, encoding, piece, cut);
    if (failed.empty() || failed.back().problem != LineProblem::ReadFailed) {
      Fail("a read failure not reported");
    }
    for (std::size_t i = 0; i + 1 < failed.size(); ++i) {
      if (i >= whole.size() || !(failed[i] == whole[i])) {
        Fail("a record before a read failure differs");
      }
    }
  }

  PieceSource source(text, piece, kWhole);
  calc::ScheduleReader schedule(source, encoding);
  if (schedule.ReadHeader() == LineProblem::None) {
    while (schedule.Next()) {
      if (schedule.Problem() == LineProblem::None &&
          schedule.Fields().size() != schedule.header().fieldCount) {
        Fail("a good record with the wrong number of fields");
      }
    }
  }
  return 0;
}
