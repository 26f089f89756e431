/*
 * Lines are kept in a memory string, each ended by '\n'. Once that string reaches the limit,
 * MoveToFile writes it to a temporary file and empties it, so memory stays bounded whatever the
 * input's length. Replay first moves any remaining tail to the file, if there is one, then rewinds
 * the file and reads it back in fixed blocks, cutting at '\n'. The first failure is kept in
 * error_, which stops both later appends and the replay.
 */
#include "calc/spool.h"

#include <cerrno>

#include "calc/byte_source.h"

namespace calc {
namespace {

constexpr std::size_t kReadSize = 1 << 16;

// Writes all of `bytes`; 0 or the errno.
int WriteAll(std::FILE* file, std::string_view bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size()) return 0;
  // When fwrite fails without setting errno, EIO is returned instead, so a failure is never
  // reported as 0; the caller clears errno first.
  return errno != 0 ? errno : EIO;
}

}  // namespace

Spool::~Spool() {
  if (file_ != nullptr) std::fclose(file_);
}

void Spool::Append(std::string_view line) {
  if (error_ != 0) return;
  held_.append(line);
  held_ += '\n';
  if (held_.size() >= memoryLimit_) MoveToFile();
}

void Spool::MoveToFile() {
  if (file_ == nullptr) {
    file_ = TemporaryFile(error_);
    if (file_ == nullptr) {
      // Without a file the held lines are dropped, so memory stays bounded after the failure.
      held_.clear();
      return;
    }
  }
  errno = 0;
  error_ = WriteAll(file_, held_);
  held_.clear();
}

int Spool::Replay(const std::function<void(std::string_view)>& each) {
  // Lines appended since the last move are only in held_; writing them first keeps the file
  // complete and in order.
  if (error_ == 0 && file_ != nullptr && !held_.empty()) MoveToFile();
  if (error_ != 0) return error_;
  if (file_ == nullptr) {
    // Every line is still in memory.
    std::string_view rest = held_;
    for (std::size_t end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
      each(rest.substr(0, end));
      rest.remove_prefix(end + 1);
    }
    return 0;
  }
  errno = 0;
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) {
    return error_ = errno != 0 ? errno : EIO;
  }
  std::string line;
  char buffer[kReadSize];
  while (true) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file_);
    std::string_view piece(buffer, count);
    for (std::size_t end = piece.find('\n'); end != std::string_view::npos;
         end = piece.find('\n')) {
      // With no partial line carried over, the line is given straight from the buffer without
      // copying.
      if (line.empty()) {
        each(piece.substr(0, end));
      } else {
        line.append(piece.substr(0, end));
        each(line);
        line.clear();
      }
      piece.remove_prefix(end + 1);
    }
    // The text after the last '\n' waits here to be joined with the start of the next block.
    line.append(piece);
    // A short read means end of file or an error; ferror below tells which.
    if (count < sizeof buffer) break;
  }
  if (std::ferror(file_) != 0) return error_ = errno != 0 ? errno : EIO;
  return 0;
}

}  // namespace calc
