#include "calc/schedule.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "calc/formats.h"
#include "rebar/page_fields.h"
#include "report/record.h"

namespace calc {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDelimiters = "\t;,";
constexpr std::size_t kReadSize = 1 << 16;
// The columns every header has.
constexpr std::array kNumberColumns{Column::Diameter, Column::Count, Column::Length};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Lower case of ASCII letters and of the Cyrillic capitals А to Я and Ё,
// which is all the column names need.
std::string Lowered(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++i]);
      if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
        out += '\xD0';
        out += static_cast<char>(next + 0x20);
      } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
        out += '\xD1';
        out += static_cast<char>(next - 0x20);
      } else if (next == 0x81) {  // Ё -> ё
        out += "\xD1\x91";
      } else {
        out += static_cast<char>(c);
        out += static_cast<char>(next);
      }
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

}  // namespace

std::optional<Column> ColumnNamed(std::string_view name) {
  // The names lorit-calc writes, the window's captions, and the length's
  // without its unit and as the English text table heads it.
  const std::string lowered = Lowered(Trimmed(name));
  const auto caption = [](rebar::Column column) {
    return Lowered(rebar::kColumns[column].caption);
  };
  if (lowered == kMarkName || lowered == Lowered(rebar::kMarkCaption)) return Column::Mark;
  if (lowered == kDiameterName || lowered == caption(rebar::kDiameterColumn)) {
    return Column::Diameter;
  }
  if (lowered == kCountName || lowered == caption(rebar::kCountColumn)) return Column::Count;
  if (lowered == kLengthName || lowered == caption(rebar::kLengthColumn) ||
      lowered == "length, mm" || lowered == "длина") {
    return Column::Length;
  }
  return std::nullopt;
}

ScheduleReader::ScheduleReader(ByteSource& source) : source_(source) { buffer_.resize(kReadSize); }

// The next line without its line end ("\n", or "\r\n"); false at the end of
// the input or on a read error. A line longer than kMaxRecord is skipped to
// its end and given as empty, with overlong_ set.
bool ScheduleReader::NextPhysicalLine(std::string_view& line) {
  overlong_ = false;
  std::size_t searched = begin_;
  while (true) {
    const char* data = buffer_.data();
    const auto* found =
        static_cast<const char*>(std::memchr(data + searched, '\n', end_ - searched));
    if (found != nullptr || (ended_ && begin_ < end_)) {
      const std::size_t stop = found != nullptr ? static_cast<std::size_t>(found - data) : end_;
      line = std::string_view(data + begin_, stop - begin_);
      begin_ = found != nullptr ? stop + 1 : end_;
      if (line.size() > kMaxRecord) {
        overlong_ = true;
        line = {};
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (first_ && line.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        line.remove_prefix(kByteOrderMark.size());
      }
      first_ = false;
      ++lineNumber_;
      return true;
    }
    if (ended_) return false;
    if (end_ - begin_ > kMaxRecord) {
      SkipRestOfLine();
      line = {};
      first_ = false;
      ++lineNumber_;
      return true;
    }
    // Keep the unfinished line at the front and read more after it.
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    searched = end_;
    if (buffer_.size() - end_ < kReadSize) buffer_.resize(end_ + kReadSize);
    Fill();
  }
}

// Reads once after end_; a failure or the end of the input sets ended_.
void ScheduleReader::Fill() {
  const long count = source_.Read(buffer_.data() + end_, buffer_.size() - end_);
  if (count <= 0) {
    if (count < 0) readError_ = static_cast<int>(-count);
    ended_ = true;
    return;
  }
  end_ += static_cast<std::size_t>(count);
}

// Drops what is held of an overlong line and reads on to its end.
void ScheduleReader::SkipRestOfLine() {
  overlong_ = true;
  begin_ = end_ = 0;
  while (!ended_) {
    Fill();
    const auto* found = static_cast<const char*>(std::memchr(buffer_.data(), '\n', end_));
    if (found != nullptr) {
      begin_ = static_cast<std::size_t>(found - buffer_.data()) + 1;
      return;
    }
    end_ = 0;
  }
}

namespace {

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

// The next record's text: one physical line, or several joined by "\n"
// while a quoted field is open at the end of a line (with `delimiter`
// separating fields; 0 for the header, which is one line). Empty and blank
// lines and comments before it are skipped. False at the end of the input.
bool ScheduleReader::NextRecordText(std::string_view& record, char delimiter) {
  std::string_view line;
  do {
    if (!NextPhysicalLine(line)) return false;
  } while (!overlong_ && (IsBlank(line) || line.front() == '#'));
  recordLine_ = lineNumber_;
  if (overlong_) {
    problem_ = LineProblem::TooLong;
    return true;
  }
  hasQuote_ = line.find('"') != std::string_view::npos;
  if (delimiter == 0 || !hasQuote_) {
    record = line;
    return true;
  }
  QuoteState state = Scan(line, delimiter, QuoteState::FieldStart);
  if (state != QuoteState::Quoted) {
    record = line;
    return true;
  }
  record_.assign(line);
  while (state == QuoteState::Quoted && NextPhysicalLine(line)) {
    if (overlong_ || record_.size() + 1 + line.size() > kMaxRecord) {
      problem_ = LineProblem::TooLong;
      return true;
    }
    record_ += '\n';
    record_.append(line);
    state = Scan(line, delimiter, QuoteState::Quoted);
  }
  record = record_;
  return true;
}

LineProblem ScheduleReader::Split(std::string_view record, char delimiter) {
  fields_.clear();
  if (!hasQuote_) {
    // Fields are short: one pass over the characters beats a search per field.
    std::size_t start = 0;
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (record[i] == delimiter) {
        fields_.push_back(record.substr(start, i - start));
        start = i + 1;
      }
    }
    fields_.push_back(record.substr(start));
    return LineProblem::None;
  }
  // Unquoted texts are never longer than the record, so with this much
  // reserved the views into unquoted_ stay valid while it grows.
  unquoted_.clear();
  unquoted_.reserve(record.size());
  std::size_t i = 0;
  while (true) {
    const std::size_t start = unquoted_.size();
    if (i < record.size() && record[i] == '"') {
      ++i;
      while (true) {
        if (i == record.size()) return LineProblem::UnclosedQuote;
        const char c = record[i++];
        if (c == '"') {
          if (i < record.size() && record[i] == '"') {
            unquoted_ += '"';
            ++i;
            continue;
          }
          break;
        }
        unquoted_ += c;
      }
      fields_.emplace_back(unquoted_.data() + start, unquoted_.size() - start);
      if (i == record.size()) return LineProblem::None;
      if (record[i] != delimiter) return LineProblem::TextAfterQuote;
      ++i;
      continue;
    }
    const std::size_t end = std::min(record.find(delimiter, i), record.size());
    const std::string_view text = record.substr(i, end - i);
    if (text.find('"') != std::string_view::npos) return LineProblem::QuoteInsideField;
    unquoted_.append(text);
    fields_.emplace_back(unquoted_.data() + start, text.size());
    if (end == record.size()) return LineProblem::None;
    i = end + 1;
  }
}

LineProblem ScheduleReader::RecogniseHeader(std::string_view record) {
  bool duplicate = false;
  for (const char delimiter : kDelimiters) {
    if (Split(record, delimiter) != LineProblem::None) continue;
    Header header;
    header.delimiter = delimiter;
    header.fieldCount = fields_.size();
    std::string_view repeated;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      header.names.emplace_back(fields_[i]);
      const std::optional<Column> column = ColumnNamed(fields_[i]);
      if (!column) continue;
      auto& position = header.position[static_cast<std::size_t>(*column)];
      if (position && repeated.empty()) repeated = fields_[i];
      if (!position) position = i;
    }
    if (!header.PositionOf(Column::Diameter) || !header.PositionOf(Column::Count) ||
        !header.PositionOf(Column::Length)) {
      continue;
    }
    if (!repeated.empty()) {
      if (!duplicate) duplicate_ = std::string(repeated);
      duplicate = true;
      continue;
    }
    header_ = std::move(header);
    return LineProblem::None;
  }
  return duplicate ? LineProblem::DuplicateColumn : LineProblem::HeaderNotRecognised;
}

bool ScheduleReader::IsTotalLine() const {
  const auto mark = header_.PositionOf(Column::Mark);
  if (!mark || Trimmed(fields_[*mark]) != kTotalName) return false;
  return std::all_of(kNumberColumns.begin(), kNumberColumns.end(), [this](Column column) {
    return IsBlank(fields_[*header_.PositionOf(column)]);
  });
}

LineProblem ScheduleReader::ReadHeader() {
  problem_ = LineProblem::None;
  std::string_view record;
  if (!NextRecordText(record, 0)) {
    recordLine_ = lineNumber_;
    if (readError_ != 0) {
      detail_ = static_cast<std::size_t>(readError_);
      readErrorReported_ = true;
      return problem_ = LineProblem::ReadFailed;
    }
    return problem_ = LineProblem::NoHeader;
  }
  if (problem_ != LineProblem::None) return problem_;
  return problem_ = RecogniseHeader(record);
}

bool ScheduleReader::Next() {
  while (true) {
    problem_ = LineProblem::None;
    std::string_view record;
    if (!NextRecordText(record, header_.delimiter)) {
      if (readError_ == 0 || readErrorReported_) return false;
      readErrorReported_ = true;
      recordLine_ = lineNumber_ + 1;
      detail_ = static_cast<std::size_t>(readError_);
      problem_ = LineProblem::ReadFailed;
      return true;
    }
    if (problem_ != LineProblem::None) return true;
    problem_ = Split(record, header_.delimiter);
    if (problem_ != LineProblem::None) return true;
    if (std::all_of(fields_.begin(), fields_.end(), IsBlank)) continue;
    if (fields_.size() != header_.fieldCount) {
      problem_ = LineProblem::WrongFieldCount;
      detail_ = fields_.size();
      return true;
    }
    if (IsTotalLine()) continue;
    return true;
  }
}

}  // namespace calc
