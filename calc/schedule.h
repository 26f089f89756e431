// Reading a bar schedule: a text file with a header line naming its columns
// and one bar group per line, fields separated by tabs, ';' or ','. Read as
// a stream, one record at a time, so a schedule of any length needs the
// same memory.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/byte_source.h"

namespace calc {

// The columns a schedule may have.
enum class Column { Mark, Diameter, Count, Length };
inline constexpr std::size_t kColumnKinds = 4;

// The column a header field names: English or Russian names, as the
// calculator page captions them or as lorit-calc writes them, in any letter
// case and with spaces around them; nullopt for any other name.
//   "diameter", "Диаметр" -> Diameter;  "count", "Кол-во" -> Count
//   "length", "length, mm", "Длина", "Длина, мм" -> Length;  "mark", "Марка" -> Mark
std::optional<Column> ColumnNamed(std::string_view name);

// A schedule's header as read.
struct Header {
  char delimiter = '\t';
  std::size_t fieldCount = 0;
  // The field index of each kind of column; nullopt where there is none
  // (only the mark may be missing). Indexed by Column.
  std::array<std::optional<std::size_t>, kColumnKinds> position{};
  // The header's fields as written, to name a column in a message.
  std::vector<std::string> names;

  std::optional<std::size_t> PositionOf(Column column) const {
    return position[static_cast<std::size_t>(column)];
  }
};

// What went wrong with a line of a schedule.
enum class LineProblem {
  None,
  NoHeader,             // the input ends before any header line
  HeaderNotRecognised,  // no separator gives the columns diameter, count and length
  DuplicateColumn,      // a column named twice (detail: the name)
  UnclosedQuote,        // a quoted field runs to the end of the input
  QuoteInsideField,     // '"' inside a field that does not start with one
  TextAfterQuote,       // a quoted field followed by more than a separator
  WrongFieldCount,      // detail: fields found; the header has Header::fieldCount
  TooLong,              // a line (or a quoted field's lines) over kMaxRecord bytes
  ReadFailed,           // the input could not be read (detail: the errno)
};

class ScheduleReader {
 public:
  // The longest record accepted, in bytes.
  static constexpr std::size_t kMaxRecord = 1 << 20;

  explicit ScheduleReader(ByteSource& source);

  // Reads the header: the first line that is not empty, blank or a '#'
  // comment (a UTF-8 byte-order mark at the start is skipped). The
  // separator is the first of tab, ';' and ',' that splits it into fields
  // naming diameter, count and length, each once (a mark column is
  // optional; other columns are ignored). Returns LineProblem::None, or why
  // there is no header; Line() names the line.
  LineProblem ReadHeader();
  const Header& header() const { return header_; }

  // Reads the next data record, skipping empty and blank lines, comments,
  // records whose fields are all blank and the total line of lorit-calc's
  // tsv and csv output (mark "total", diameter, count and length blank), so
  // that its output reads back. Returns true while there is one:
  // then either Problem() is None and Fields() holds exactly the header's
  // number of fields, or Problem() says what is wrong with it. Fields are
  // RFC 4180: a field in double quotes may hold separators, line breaks and
  // doubled quotes ("" for one); a quote anywhere else is an error. (The
  // header is one line.)
  bool Next();
  LineProblem Problem() const { return problem_; }
  // WrongFieldCount: the fields found; ReadFailed: the errno.
  std::size_t Detail() const { return detail_; }
  // DuplicateColumn: the second name of the column, as written.
  const std::string& DuplicateName() const { return duplicate_; }
  // The line on which the current record (or the header) starts, from 1.
  std::size_t Line() const { return recordLine_; }
  // The fields of the current record; valid until the next call.
  const std::vector<std::string_view>& Fields() const { return fields_; }

 private:
  bool NextPhysicalLine(std::string_view& line);
  void Fill();
  void SkipRestOfLine();
  bool NextRecordText(std::string_view& record, char delimiter);
  // Splits the current record (hasQuote_ says whether it has quotes).
  LineProblem Split(std::string_view record, char delimiter);
  LineProblem RecogniseHeader(std::string_view record);
  bool IsTotalLine() const;

  ByteSource& source_;
  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool ended_ = false;
  bool overlong_ = false;  // the last physical line was cut off at kMaxRecord
  int readError_ = 0;
  bool readErrorReported_ = false;
  std::size_t lineNumber_ = 0;  // physical lines read so far
  bool first_ = true;           // no line read yet: a byte-order mark may follow

  std::string record_;     // a record of several physical lines
  bool hasQuote_ = false;  // the current record has a '"' somewhere
  std::string unquoted_;   // the fields of a record with quotes, unquoted
  std::vector<std::string_view> fields_;
  Header header_;
  LineProblem problem_ = LineProblem::None;
  std::size_t detail_ = 0;
  std::string duplicate_;
  std::size_t recordLine_ = 0;
};

}  // namespace calc
