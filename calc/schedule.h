// A bar schedule's rules on top of the record reader (record_reader.h):
// comments and blank lines before a header line that names its columns,
// then one bar group per line, fields separated by tabs, ';' or ','. Read
// as a stream, one record at a time, so a schedule of any length needs the
// same memory.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/byte_source.h"
#include "calc/encoding.h"
#include "calc/record_reader.h"

namespace calc {

// The columns a schedule may have.
enum class Column { Mark, Diameter, Count, Length };
inline constexpr std::size_t kColumnKinds = 4;

// The column a header field names, in any letter case and with spaces
// around it: the names lorit-calc writes in tsv, csv and JSON, the
// calculator page's captions with and without their units (as the
// window's copied table heads them), and its English captions ("Length,
// mm"); nullopt for any other name.
//   "diameter", "Диаметр", "Диаметр, мм" -> Diameter;  "count", "Кол-во" -> Count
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
  // How the header line was read, also when it was not recognised: its
  // encoding, how that was chosen, and its line end.
  Encoding encoding = Encoding::Utf8;
  EncodingChoice encodingChoice = EncodingChoice::ValidUtf8;
  LineEnd lineEnd = LineEnd::None;

  std::optional<std::size_t> PositionOf(Column column) const {
    return position[static_cast<std::size_t>(column)];
  }
};

class ScheduleReader {
 public:
  // The longest record accepted, in bytes.
  static constexpr std::size_t kMaxRecord = RecordReader::kMaxRecord;

  // `encoding` as --encoding gives it; nullopt to tell it from the input
  // (RecordReader).
  explicit ScheduleReader(ByteSource& source, std::optional<Encoding> encoding = std::nullopt);

  // Reads the header: the first line that is not empty, blank or a '#'
  // comment. The encoding is settled on it (RecordReader::SettleEncoding).
  // The separator is the first of tab, ';' and ',' that splits it into
  // fields naming diameter, count and length, each once (a mark column is
  // optional; other columns are ignored). Returns LineProblem::None, or
  // why there is no header (NoHeader, HeaderNotRecognised, DuplicateColumn,
  // TooLong, ReadFailed); Line() names the line.
  //   "# P1\nМарка;Диаметр;Кол-во;Длина, мм\n" -> None, delimiter ';', mark at 0
  LineProblem ReadHeader();
  const Header& header() const { return header_; }

  // Reads the next group's record. After the header every line is data:
  // only empty lines, records whose fields are all blank (a spreadsheet's
  // empty rows) and total lines are skipped. A total line has count and
  // length blank and in its mark, or where there is no mark or it is blank
  // in its diameter, "total" (lorit-calc's tsv and csv), "Всего" (the
  // window's copied table) or "Total", in any letter case: what lorit-calc
  // and the window write reads back. Returns true while there is a record: then
  // either Problem() is None and Fields() holds exactly the header's
  // number of fields, or Problem() says what is wrong with it. A quoted
  // field may hold line ends (RFC 4180) in a column that is not used; in
  // the mark, diameter, count or length it is LineBreakInField. TooLong
  // and ReadFailed end the reading: the next call returns false.
  //   after "mark;diameter;count;length": "#2;12;1;1000" -> {"#2", "12", "1", "1000"}
  //   "total;;;" -> skipped;  "12;1" -> WrongFieldCount, Detail() 2
  bool Next();
  LineProblem Problem() const { return problem_; }
  // WrongFieldCount: the fields found; LineBreakInField: the field's index;
  // ReadFailed: the errno.
  std::size_t Detail() const { return detail_; }
  // DuplicateColumn: the second name of the column, as written.
  const std::string& DuplicateName() const { return duplicate_; }
  // The line on which the current record (or the header) starts, from 1.
  std::size_t Line() const { return records_.Line(); }
  // The fields of the current record; valid until the next call.
  const std::vector<std::string_view>& Fields() const { return records_.Fields(); }

 private:
  LineProblem RecogniseHeader(std::string_view text);
  bool IsTotalLine() const;
  std::optional<std::size_t> FieldWithLineBreak() const;

  RecordReader records_;
  Header header_;
  LineProblem problem_ = LineProblem::None;
  std::size_t detail_ = 0;
  std::string duplicate_;
};

}  // namespace calc
