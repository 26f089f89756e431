#include "calc/record_reader.h"

#include <algorithm>
#include <cstring>

namespace calc {
namespace {

constexpr std::size_t kReadSize = 1 << 16;
// Enough bytes to tell the longest byte-order mark.
constexpr std::size_t kMarkBytes = 3;

bool StartsWith(std::string_view text, std::string_view start) {
  return !start.empty() && text.substr(0, start.size()) == start;
}

// Where a record's text stands after some of its characters: at the start
// of a field, inside an unquoted or a quoted one, or just after a quote
// inside a quoted one (which closes it, or starts a doubled quote).
enum class QuoteState { FieldStart, Unquoted, Quoted, QuoteInQuoted };

QuoteState Scan(std::string_view text, char delimiter, QuoteState state) {
  for (const char c : text) {
    switch (state) {
      case QuoteState::FieldStart:
        state = c == '"' ? QuoteState::Quoted
                         : (c == delimiter ? QuoteState::FieldStart : QuoteState::Unquoted);
        break;
      case QuoteState::Unquoted:
        if (c == delimiter) state = QuoteState::FieldStart;
        break;
      case QuoteState::Quoted:
        if (c == '"') state = QuoteState::QuoteInQuoted;
        break;
      case QuoteState::QuoteInQuoted:
        state = c == '"' ? QuoteState::Quoted
                         : (c == delimiter ? QuoteState::FieldStart : QuoteState::Unquoted);
        break;
    }
  }
  return state;
}

}  // namespace

RecordReader::RecordReader(ByteSource& source, std::optional<Encoding> encoding)
    : source_(source), given_(encoding) {}

// Reads once more and adds the text at end_; the end of the input or a
// failure sets ended_.
void RecordReader::Fill() {
  if (ended_) return;
  if (!decoder_) {
    if (buffer_.size() - end_ < kReadSize) buffer_.resize(end_ + kReadSize);
    const long count = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
    if (count <= 0) {
      if (count < 0) readError_ = static_cast<int>(-count);
      ended_ = true;
      return;
    }
    const auto size = static_cast<std::size_t>(count);
    if (bytesRead_ < kDetectionBytes) {
      detection_.Add({buffer_.data() + end_, std::min(size, kDetectionBytes - bytesRead_)});
    }
    bytesRead_ += size;
    end_ += size;
    return;
  }
  const long count = source_.Read(raw_.data(), raw_.size());
  if (count < 0) {
    readError_ = static_cast<int>(-count);
    ended_ = true;
    return;
  }
  const auto size = static_cast<std::size_t>(count);
  if (buffer_.size() - end_ < Decoder::MaxOutput(size)) {
    buffer_.resize(end_ + Decoder::MaxOutput(size));
  }
  if (size == 0) {
    end_ += decoder_->Finish(buffer_.data() + end_);
    ended_ = true;
    return;
  }
  bytesRead_ += size;
  end_ += decoder_->Decode({raw_.data(), size}, buffer_.data() + end_);
}

// Decodes the bytes held from `from` on, which are the input's as read,
// and reads through the decoder from now on. What was given out before
// `from` stays as it is.
void RecordReader::DecodeFrom(std::size_t from) {
  decoder_.emplace(encoding_);
  raw_.resize(kReadSize);
  std::string text(Decoder::MaxOutput(end_ - from) + Decoder::MaxOutput(kReadSize), '\0');
  std::size_t size = decoder_->Decode({buffer_.data() + from, end_ - from}, text.data());
  if (ended_ && readError_ == 0) size += decoder_->Finish(text.data() + size);
  buffer_.replace(from, std::string::npos, text);
  end_ = from + size;
  begin_ = std::max(begin_, from);
  nextLf_ = nextCr_ = nextQuote_ = begin_;
}

// Looks for a byte-order mark and settles what it or the caller settles.
void RecordReader::Start() {
  started_ = true;
  while (end_ < kMarkBytes && !ended_) Fill();
  const std::string_view head(buffer_.data(), end_);
  if (given_) {
    encoding_ = *given_;
    choice_ = EncodingChoice::Given;
  } else {
    for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf16Le, Encoding::Utf16Be}) {
      if (StartsWith(head, ByteOrderMark(encoding))) {
        encoding_ = encoding;
        choice_ = EncodingChoice::ByteOrderMark;
      }
    }
    // Without a mark, UTF-8 or CP1251 is told later.
    if (choice_ != EncodingChoice::ByteOrderMark) return;
  }
  settled_ = true;
  if (StartsWith(head, ByteOrderMark(encoding_))) begin_ = ByteOrderMark(encoding_).size();
  if (encoding_ != Encoding::Utf8) DecodeFrom(begin_);
}

// Brings the cached place of the next `c` at or after `from` up to date.
void RecordReader::Refresh(std::size_t& position, char c, std::size_t from) {
  position = std::max(position, from);
  if (position < end_ && buffer_[position] != c) {
    const char* data = buffer_.data();
    const void* found = std::memchr(data + position, c, end_ - position);
    position =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : end_;
  }
}

// The end of the line at begin_: `stop` after its text, `next` where the
// next line starts. False while the text held does not show it.
bool RecordReader::FindLineEnd(std::size_t& stop, std::size_t& next, LineEnd& end) {
  Refresh(nextLf_, '\n', begin_);
  Refresh(nextCr_, '\r', begin_);
  if (nextLf_ < nextCr_) {
    stop = nextLf_;
    next = stop + 1;
    end = LineEnd::Lf;
    return true;
  }
  if (nextCr_ == end_) return false;
  stop = nextCr_;
  if (stop + 1 == end_ && !ended_) return false;  // a LF may follow
  const bool crlf = stop + 1 < end_ && buffer_[stop + 1] == '\n';
  next = stop + (crlf ? 2 : 1);
  end = crlf ? LineEnd::CrLf : LineEnd::Cr;
  return true;
}

// Moves the text not yet given out to the front of the buffer.
void RecordReader::Compact() {
  if (begin_ == 0) return;
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  const auto moved = [this](std::size_t position) {
    return position > begin_ ? position - begin_ : 0;
  };
  nextLf_ = moved(nextLf_);
  nextCr_ = moved(nextCr_);
  nextQuote_ = moved(nextQuote_);
  end_ -= begin_;
  begin_ = 0;
}

bool RecordReader::Stop(LineProblem problem, std::size_t line) {
  problem_ = problem;
  recordLine_ = line;
  stopped_ = true;
  return false;
}

bool RecordReader::NextLine(std::string_view& line) {
  problem_ = LineProblem::None;
  if (!started_) Start();
  if (stopped_) return false;
  std::size_t stop = 0;
  std::size_t next = 0;
  LineEnd end = LineEnd::None;
  while (!FindLineEnd(stop, next, end)) {
    if (std::min(nextCr_, end_) - begin_ > kMaxRecord) {
      return Stop(LineProblem::TooLong, lineNumber_ + 1);
    }
    if (ended_) {
      // A line cut by a failed read is not a line.
      if (readError_ != 0) return Stop(LineProblem::ReadFailed, lineNumber_ + 1);
      if (begin_ == end_) {
        recordLine_ = lineNumber_;
        return false;
      }
      stop = next = end_;
      end = LineEnd::None;
      break;
    }
    Compact();
    Fill();
  }
  if (stop - begin_ > kMaxRecord) return Stop(LineProblem::TooLong, lineNumber_ + 1);
  recordLine_ = ++lineNumber_;
  lineStart_ = begin_;
  lineStop_ = stop;
  lineEnd_ = end;
  begin_ = next;
  line = std::string_view(buffer_.data() + lineStart_, lineStop_ - lineStart_);
  return true;
}

std::string_view RecordReader::SettleEncoding() {
  if (!started_) Start();
  if (!settled_) {
    settled_ = true;
    // A character cut at the end of the bytes looked at is valid unless
    // the input ends there.
    const bool prefixValid =
        ended_ && bytesRead_ <= kDetectionBytes ? detection_.Complete() : detection_.Valid();
    if (!prefixValid || !IsUtf8({buffer_.data() + lineStart_, lineStop_ - lineStart_})) {
      encoding_ = Encoding::Cp1251;
      choice_ = EncodingChoice::NotUtf8;
      // The line's own bytes and what follows its line end are decoded;
      // the line end is ASCII and stays as it was.
      Decoder line(encoding_);
      std::string text(Decoder::MaxOutput(lineStop_ - lineStart_), '\0');
      text.resize(line.Decode({buffer_.data() + lineStart_, lineStop_ - lineStart_}, text.data()));
      const std::size_t lineEnd = begin_ - lineStop_;
      DecodeFrom(begin_);
      buffer_.replace(lineStart_, lineStop_ - lineStart_, text);
      begin_ = lineStart_ + text.size() + lineEnd;
      end_ = end_ - (lineStop_ - lineStart_) + text.size();
      lineStop_ = lineStart_ + text.size();
      nextLf_ = nextCr_ = nextQuote_ = begin_;
    }
  }
  return {buffer_.data() + lineStart_, lineStop_ - lineStart_};
}

void RecordReader::SplitPlain(std::string_view text, char delimiter) {
  fields_.clear();
  // Fields are short: one pass over the characters beats a search per field.
  const char* start = text.data();
  const char* const end = start + text.size();
  for (const char* c = start; c != end; ++c) {
    if (*c == delimiter) {
      fields_.emplace_back(start, static_cast<std::size_t>(c - start));
      start = c + 1;
    }
  }
  fields_.emplace_back(start, static_cast<std::size_t>(end - start));
}

LineProblem RecordReader::SplitQuoted(std::string_view text, char delimiter) {
  fields_.clear();
  // Unquoted texts are never longer than the record, so with this much
  // reserved the views into unquoted_ stay valid while it grows.
  unquoted_.clear();
  unquoted_.reserve(text.size());
  std::size_t i = 0;
  while (true) {
    const std::size_t start = unquoted_.size();
    if (i < text.size() && text[i] == '"') {
      ++i;
      while (true) {
        if (i == text.size()) return LineProblem::UnclosedQuote;
        const char c = text[i++];
        if (c == '"') {
          if (i < text.size() && text[i] == '"') {
            unquoted_ += '"';
            ++i;
            continue;
          }
          break;
        }
        unquoted_ += c;
      }
      fields_.emplace_back(unquoted_.data() + start, unquoted_.size() - start);
      if (i == text.size()) return LineProblem::None;
      if (text[i] != delimiter) return LineProblem::TextAfterQuote;
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.find(delimiter, i), text.size());
    const std::string_view field = text.substr(i, end - i);
    if (field.find('"') != std::string_view::npos) return LineProblem::QuoteInsideField;
    unquoted_.append(field);
    fields_.emplace_back(unquoted_.data() + start, field.size());
    if (end == text.size()) return LineProblem::None;
    i = end + 1;
  }
}

LineProblem RecordReader::Split(std::string_view text, char delimiter) {
  if (text.find('"') == std::string_view::npos) {
    SplitPlain(text, delimiter);
    return LineProblem::None;
  }
  return SplitQuoted(text, delimiter);
}

bool RecordReader::NextRecord(char delimiter) {
  spansLines_ = false;
  if (!settled_) {
    if (!started_) Start();
    lineStart_ = lineStop_ = begin_;
    SettleEncoding();
  }
  std::string_view line;
  if (!NextLine(line)) return problem_ != LineProblem::None;
  Refresh(nextQuote_, '"', lineStart_);
  if (nextQuote_ >= lineStop_) {
    SplitPlain(line, delimiter);
    return true;
  }
  QuoteState state = Scan(line, delimiter, QuoteState::FieldStart);
  if (state != QuoteState::Quoted) {
    problem_ = SplitQuoted(line, delimiter);
    return true;
  }
  // A quoted field holds the line end: the record goes on.
  const std::size_t first = recordLine_;
  record_.assign(line);
  spansLines_ = true;
  while (state == QuoteState::Quoted) {
    if (!NextLine(line)) {
      if (problem_ == LineProblem::None) {
        problem_ = LineProblem::UnclosedQuote;
        recordLine_ = first;
      }
      return true;
    }
    if (record_.size() + 1 + line.size() > kMaxRecord) {
      Stop(LineProblem::TooLong, first);
      return true;
    }
    record_ += '\n';
    record_.append(line);
    state = Scan(line, delimiter, QuoteState::Quoted);
  }
  recordLine_ = first;
  problem_ = SplitQuoted(record_, delimiter);
  return true;
}

}  // namespace calc
