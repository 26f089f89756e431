// Reading delimited text as a stream: bytes in any of the encodings of
// encoding.h become UTF-8 text, the text becomes lines with any line end,
// and lines become records of fields (RFC 4180 quotes). One buffer of 64
// KiB and the longest line are held, whatever the length of the input.
//
// UTF-8 input is not copied or converted: lines and fields are views into
// the buffer, found with memchr.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/byte_source.h"
#include "calc/encoding.h"

namespace calc {

// What went wrong with a line: the first five are the record reader's, the
// rest the schedule's (schedule.h), in one list so that a message can be
// picked for either.
enum class LineProblem {
  None,
  UnclosedQuote,        // a quoted field runs to the end of the input
  QuoteInsideField,     // '"' inside a field that does not start with one
  TextAfterQuote,       // a quoted field followed by more than a separator
  TooLong,              // a line (or a quoted field's lines) over kMaxRecord bytes; reading stops
  ReadFailed,           // the input could not be read (detail: the errno); reading stops
  NoHeader,             // the input ends before any header line
  HeaderNotRecognised,  // no separator gives the columns diameter, count and length
  DuplicateColumn,      // a column named twice (detail: the name)
  WrongFieldCount,      // detail: fields found; the header has Header::fieldCount
  LineBreakInField,     // a used column holds a quoted line break (detail: the field index)
};

// How a line ended: "\n", "\r\n", "\r", or not at all (the input's last).
enum class LineEnd { None, Lf, CrLf, Cr };

// How the encoding was chosen.
enum class EncodingChoice {
  Given,          // by the caller (--encoding)
  ByteOrderMark,  // the input starts with the mark of UTF-8 or UTF-16
  ValidUtf8,      // no mark, and what was looked at is valid UTF-8
  NotUtf8,        // no mark, and what was looked at is not UTF-8: CP1251
};

class RecordReader {
 public:
  // The longest line, or record of several lines, in bytes of UTF-8.
  static constexpr std::size_t kMaxRecord = 1 << 20;
  // Without a given encoding or a byte-order mark, at most this many first
  // bytes of the input are looked at to tell UTF-8 from CP1251 (one read
  // of a file), with the line SettleEncoding settles on.
  static constexpr std::size_t kDetectionBytes = 1 << 16;

  // Reads `source`, in `encoding`, or, when that is nullopt, in the
  // encoding its byte-order mark names (UTF-8, UTF-16LE, UTF-16BE), else in
  // UTF-8 or CP1251 as SettleEncoding finds. A byte-order mark of the
  // encoding used is skipped.
  RecordReader(ByteSource& source, std::optional<Encoding> encoding);

  // The next line, without its line end: LF, CR LF or CR, each one line (a
  // CR is a line end even as the input's last byte). False at the end of
  // the input, and when reading stops: Problem() is then TooLong (a line
  // longer than kMaxRecord, found as soon as it passes the limit, and not
  // read on, since an endless line would never end) or ReadFailed (the
  // part of a line read before the failure is not given). Before
  // SettleEncoding, a line not yet settled is as the bytes stand: only its
  // ASCII characters, which all the encodings share, may be looked at.
  //   "a\r\nb\rc\nd" -> "a", "b", "c", "d", then false with None
  //   "a\nbc" and then a read error -> "a", then false with ReadFailed
  bool NextLine(std::string_view& line);

  // Settles the encoding on what has been read, and returns the line
  // NextLine gave last, in UTF-8 (valid until the next call). Without a
  // given encoding or a mark the input is UTF-8 when that line and the
  // bytes read so far, up to kDetectionBytes, are valid UTF-8 (a character
  // cut at the end of what was read counts, unless the input ends there),
  // and CP1251 otherwise. Nothing more is read for it, so that a slow
  // input is not waited for: from a file, whose reads are of 64 KiB, the
  // first 64 KiB and the line are looked at; from a pipe, what has come
  // with the line. Once settled, it stays.
  //   "Диаметр" in CP1251, "\xC4\xE8..." -> "Диаметр", encoding() Cp1251
  std::string_view SettleEncoding();

  // The next record, settling the encoding first if need be: one line, or
  // several while a field in double quotes holds line ends (joined by
  // "\n"), split at `delimiter` into Fields(). True while there is one;
  // then Problem() is None, or a quote problem, or TooLong or ReadFailed as
  // for NextLine (reported once; then false).
  //   "a;\"b\"\"c\";\"d\ne\"\n", ';' -> {"a", "b\"c", "d\ne"}, SpansLines()
  bool NextRecord(char delimiter);

  // Splits one line into Fields() at `delimiter` as NextRecord does; for a
  // header, which is one line. Returns None or the quote problem.
  //   "a;\"b;c\"", ';' -> {"a", "b;c"};  "a;b\"c", ';' -> QuoteInsideField
  LineProblem Split(std::string_view text, char delimiter);

  LineProblem Problem() const { return problem_; }
  // The errno of a failed read.
  int ReadError() const { return readError_; }
  // The line (from 1) on which the current record or the last line starts;
  // for TooLong and ReadFailed the line they were met on; at the end the
  // number of lines read.
  std::size_t Line() const { return recordLine_; }
  // How the last line NextLine gave ended.
  LineEnd LastLineEnd() const { return lineEnd_; }
  // Whether the current record spans lines (a quoted field holds a line end).
  bool SpansLines() const { return spansLines_; }
  // The fields of the current record or split line; valid until the next call.
  const std::vector<std::string_view>& Fields() const { return fields_; }
  Encoding encoding() const { return encoding_; }
  EncodingChoice encodingChoice() const { return choice_; }

 private:
  void Start();
  void Fill();
  void DecodeFrom(std::size_t from);
  bool FindLineEnd(std::size_t& stop, std::size_t& next, LineEnd& end);
  void Refresh(std::size_t& position, char c, std::size_t from);
  void Compact();
  bool Stop(LineProblem problem, std::size_t line);
  void SplitPlain(std::string_view text, char delimiter);
  LineProblem SplitQuoted(std::string_view text, char delimiter);

  ByteSource& source_;
  std::optional<Encoding> given_;
  Encoding encoding_ = Encoding::Utf8;
  EncodingChoice choice_ = EncodingChoice::ValidUtf8;
  bool started_ = false;  // the byte-order mark looked for
  bool settled_ = false;
  std::optional<Decoder> decoder_;  // once settled on an encoding other than UTF-8
  std::string raw_;                 // bytes as read, while decoding
  Utf8Check detection_;             // over the first kDetectionBytes bytes
  std::size_t bytesRead_ = 0;

  // Text, UTF-8 once settled; [begin_, end_) is not yet given out. The
  // next '\n', '\r' and '"' at or after begin_ (end_ when none has been
  // found before end_), each searched for once.
  std::string buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t nextLf_ = 0;
  std::size_t nextCr_ = 0;
  std::size_t nextQuote_ = 0;
  bool ended_ = false;  // the input has ended or failed
  int readError_ = 0;
  bool stopped_ = false;  // TooLong or ReadFailed reported: nothing more is read

  std::size_t lineNumber_ = 0;  // lines given so far
  std::size_t lineStart_ = 0;   // the last line given, in buffer_
  std::size_t lineStop_ = 0;
  LineEnd lineEnd_ = LineEnd::None;

  std::string record_;  // a record of several lines
  bool spansLines_ = false;
  std::string unquoted_;  // the fields of a record with quotes, unquoted
  std::vector<std::string_view> fields_;
  LineProblem problem_ = LineProblem::None;
  std::size_t recordLine_ = 0;
};

}  // namespace calc
