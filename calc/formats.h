// The syntax of the output formats: fields of csv and JSON, and columns of
// the aligned text tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace calc {

// Names of the bar columns in tsv, csv and JSON, which the schedule reader
// also takes as a header: what lorit-calc writes it can read back.
inline constexpr std::string_view kMarkName = "mark";
inline constexpr std::string_view kDiameterName = "diameter";
inline constexpr std::string_view kCountName = "count";
inline constexpr std::string_view kLengthName = "length";
inline constexpr std::string_view kAreaName = "area";
inline constexpr std::string_view kMassName = "mass";
inline constexpr std::string_view kTotalName = "total";

// The field delimiter of csv for a decimal separator: ';' when the separator
// is ',' and ',' otherwise, as a spreadsheet of that locale reads numbers.
inline char CsvDelimiter(char separator) { return separator == ',' ? ';' : ','; }

// csv lines end in CR LF (RFC 4180).
inline constexpr std::string_view kCsvLineEnd = "\r\n";

// A csv field: the text as it is, or in double quotes with each quote
// doubled when it holds the delimiter, a quote or a line break, or starts
// with '#' (which tools that take such lines for comments would skip).
//   AppendCsvField(line, "a;b", ';') appends "\"a;b\""
void AppendCsvField(std::string& line, std::string_view text, char delimiter);

// A csv record: the fields joined by the delimiter, then CR LF.
template <std::size_t N>
void AppendCsvRecord(std::string& line, const std::array<std::string_view, N>& fields,
                     char delimiter) {
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) line += delimiter;
    AppendCsvField(line, fields[i], delimiter);
  }
  line += kCsvLineEnd;
}

// A text as a tsv field: as it is, or, when it holds a quote or starts with
// '#' (which tools that take such lines for comments would skip), in
// double quotes as a csv field with the delimiter tab, made in `quoted`.
// Texts never hold a tab or line break: marks with control characters are
// refused on reading.
//   TsvField("#1", quoted) -> "\"#1\""; TsvField("K-1", quoted) -> "K-1"
std::string_view TsvField(std::string_view text, std::string& quoted);

// A tsv record: the fields as they are (see TsvField) joined by tabs, then
// LF. Written in one piece: a schedule writes one per line.
template <std::size_t N>
void AppendTsvRecord(std::string& line, const std::array<std::string_view, N>& fields) {
  std::size_t size = N;  // N - 1 tabs and the line end
  for (const std::string_view field : fields) size += field.size();
  const std::size_t start = line.size();
  line.resize(start + size);
  char* out = line.data() + start;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) *out++ = '\t';
    if (!fields[i].empty()) std::memcpy(out, fields[i].data(), fields[i].size());
    out += fields[i].size();
  }
  *out = '\n';
}

// A JSON string of UTF-8 text: in double quotes, with '"', '\' and control
// characters escaped.
//   AppendJsonString(line, "a\"b") appends "\"a\\\"b\""
void AppendJsonString(std::string& line, std::string_view text);

// The number of characters of UTF-8 text, by which text columns align.
//   Width("Длина, мм") -> 9
std::size_t Width(std::string_view text);

// The text padded with spaces to `width` characters, on the left when
// `right` (numbers) and on the right otherwise. A longer text is left as
// it is.
void AppendPadded(std::string& line, std::string_view text, std::size_t width, bool right);

}  // namespace calc
