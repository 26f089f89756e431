// The encodings a schedule file may come in, and their decoding to UTF-8
// piece by piece, as a stream is read: UTF-8 itself, the UTF-16 a
// spreadsheet saves as "Unicode text", and the Russian 8-bit sets that
// Windows, older Unix systems and DOS programs write. The 8-bit sets are
// tables of their own, so that the same code builds wherever the program
// does, without iconv.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

enum class Encoding { Utf8, Utf16Le, Utf16Be, Cp1251, Koi8r, Cp866 };

// The names --encoding takes, matched in any letter case. Each encoding's
// first entry is its own name, used in help and messages; the others are
// the other names it is known by.
struct EncodingName {
  std::string_view name;
  Encoding encoding;
};
inline constexpr std::array<EncodingName, 12> kEncodingNames{{
    {"utf-8", Encoding::Utf8},
    {"utf-16le", Encoding::Utf16Le},
    {"utf-16be", Encoding::Utf16Be},
    {"cp1251", Encoding::Cp1251},
    {"koi8-r", Encoding::Koi8r},
    {"cp866", Encoding::Cp866},
    {"utf8", Encoding::Utf8},
    {"utf16le", Encoding::Utf16Le},
    {"utf16be", Encoding::Utf16Be},
    {"windows-1251", Encoding::Cp1251},
    {"koi8r", Encoding::Koi8r},
    {"ibm866", Encoding::Cp866},
}};
// The first kEncodingCount entries are the encodings' own names, one each.
inline constexpr std::size_t kEncodingCount = 6;

// The encoding a name stands for; nullopt for a name not in kEncodingNames.
//   EncodingNamed("Windows-1251") -> Cp1251;  EncodingNamed("latin1") -> nullopt
std::optional<Encoding> EncodingNamed(std::string_view name);

// An encoding's own name in capitals, as messages show it.
//   ShownName(Encoding::Utf16Le) -> "UTF-16LE";  ShownName(Encoding::Koi8r) -> "KOI8-R"
std::string ShownName(Encoding encoding);

// The byte-order mark of an encoding as it starts a file: the encoded
// U+FEFF for UTF-8 and UTF-16, empty for the 8-bit sets.
//   ByteOrderMark(Encoding::Utf16Le) -> "\xFF\xFE"
std::string_view ByteOrderMark(Encoding encoding);

// Whether a text is valid UTF-8 (no overlong forms, no surrogates, nothing
// above U+10FFFF).
//   IsUtf8("Длина") -> true;  IsUtf8("\xC4\xEB") -> false (CP1251 "Дл")
bool IsUtf8(std::string_view text);

// The same check over a text given in pieces, which may cut a character.
//   Utf8Check c; c.Add("\xD0"); c.Add("\x94"); c.Valid() -> true ("Д")
class Utf8Check {
 public:
  void Add(std::string_view piece);
  // No invalid byte so far; a character cut at the end of the last piece
  // counts as valid.
  bool Valid() const { return valid_; }
  // Valid, and no character left unfinished: the text is complete UTF-8.
  bool Complete() const { return valid_ && pending_ == 0; }

 private:
  bool valid_ = true;
  int pending_ = 0;         // continuation bytes still to come
  unsigned char low_ = 0;   // the range of the next continuation byte
  unsigned char high_ = 0;  // (narrower for the second byte of some leads)
};

// Decodes text in one encoding to UTF-8, piece by piece: a UTF-16 unit or
// surrogate pair cut between two pieces is completed by the next. What has
// no character (a byte CP1251 leaves undefined, an unpaired surrogate, an
// odd byte at the end of UTF-16) comes out as the byte 0xFF, which is
// never UTF-8, so that a mark holding it is refused rather than changed
// and a number holding it is not a number. A byte-order mark is not
// removed here. Not for UTF-8, which needs no decoding.
//   Decoder d(Encoding::Cp1251): "\xC4\xEB\xE8\xED\xE0" -> "Длина"
//   Decoder d(Encoding::Utf16Le): "\x14\x04" -> "Д"; "\x14" then "\x04" -> "" then "Д"
class Decoder {
 public:
  explicit Decoder(Encoding encoding) : encoding_(encoding) {}

  // The most bytes Decode writes for `size` bytes in.
  static constexpr std::size_t MaxOutput(std::size_t size) { return 3 * size + 4; }

  // Writes the UTF-8 of `bytes` to `out`, which has room for
  // MaxOutput(bytes.size()); returns the number of bytes written.
  std::size_t Decode(std::string_view bytes, char* out);
  // At the end of the input: writes what is left of a cut unit (0xFF, at
  // most 4 bytes) and returns their number.
  std::size_t Finish(char* out);

 private:
  std::size_t DecodeUtf16(std::string_view bytes, char* out);
  std::size_t PutUnit(unsigned unit, char* out);

  Encoding encoding_;
  // UTF-16: a byte of a unit cut between pieces, and a high surrogate
  // waiting for its low one.
  int oddByte_ = -1;
  unsigned highSurrogate_ = 0;
};

}  // namespace calc
