/*
 * Turns the bytes of a schedule file into UTF-8 and checks whether text already is UTF-8. The
 * three 8-bit sets are fixed tables of code points, each turned once into ready-made UTF-8 per
 * high byte, so decoding a byte is one lookup and a copy. UTF-16 is put together from byte pairs
 * into units and then characters. A unit's odd byte and a high surrogate are carried from one
 * Decode call to the next, so one Decoder must be given a stream's pieces in order and then Finish
 * once at the end. Encoding names are looked up in kEncodingNames in any letter case, and
 * Utf8Check walks lead and continuation bytes as a small state machine.
 */
#include "calc/encoding.h"

#include <cstdint>

namespace calc {
namespace {

// The characters of bytes 0x80 to 0xFF of each 8-bit set (bytes below 0x80
// are ASCII in all three); 0 where the set has none (0x98 of CP1251).
using HighHalf = std::array<char16_t, 128>;

// Entry i of each table is the character of byte 0x80 + i; the tables are read only through
// MakeUtf8Of.
constexpr HighHalf kCp1251{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

constexpr HighHalf kKoi8r{
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 80
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 88
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 90
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 98
    0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // A0
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // A8
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // B0
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // B8
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // C0
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // C8
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // D0
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // D8
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // E0
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // E8
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // F0
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // F8
};

constexpr HighHalf kCp866{
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

// Stands for what has no character: a byte that UTF-8 never uses.
constexpr char kNoCharacter = '\xFF';

// Writes a character (not a surrogate) as UTF-8; returns the bytes written.
std::size_t PutUtf8(char32_t c, char* out) {
  // Each branch takes the shortest form for the value: one byte below 0x80, two below 0x800, three
  // below 0x10000, else four; 0x0414 falls in the second branch and gives 0xC0|0x10 = 0xD0, then
  // 0x80|0x14 = 0x94.
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  // Reached only for values from 0x10000 up, which only a surrogate pair in PutUnit yields; no
  // table value is that large.
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

// A high half as UTF-8, worked out once: a byte becomes a copy of up to
// three bytes rather than a conversion.
struct Utf8Of {
  // Three bytes of room are enough because every table value is below 0x10000.
  std::array<std::array<char, 4>, 128> bytes{};  // the last holds the size
};

Utf8Of MakeUtf8Of(const HighHalf& half) {
  Utf8Of table;
  for (std::size_t i = 0; i < half.size(); ++i) {
    auto& entry = table.bytes[i];
    // A zero entry has no character and becomes the single byte kNoCharacter, so an undefined byte
    // yields exactly one 0xFF.
    if (half[i] == 0) {
      entry[0] = kNoCharacter;
      entry[3] = 1;
    } else {
      // Every table value is at least 0x80, so PutUtf8 writes two or three bytes here and entry[3]
      // stays free for the size.
      entry[3] = static_cast<char>(PutUtf8(half[i], entry.data()));
    }
  }
  return table;
}

// Each table is built the first time it is asked for and kept for the rest of the run; C++ makes
// that first construction happen once even across threads. Any encoding other than KOI8-R and
// CP866 gets the CP1251 table; Decode sends UTF-16 elsewhere before asking.
const Utf8Of& Utf8Table(Encoding encoding) {
  static const Utf8Of cp1251 = MakeUtf8Of(kCp1251);
  static const Utf8Of koi8r = MakeUtf8Of(kKoi8r);
  static const Utf8Of cp866 = MakeUtf8Of(kCp866);
  if (encoding == Encoding::Koi8r) return koi8r;
  if (encoding == Encoding::Cp866) return cp866;
  return cp1251;
}

// Lowers ASCII letters only; bytes of a multibyte character are left as they are and so never
// match an entry.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

// Only the given name is lowered, so a match relies on each entry of kEncodingNames being written
// in lower case; the size check skips entries of another length before comparing bytes.
std::optional<Encoding> EncodingNamed(std::string_view name) {
  for (const EncodingName& entry : kEncodingNames) {
    if (entry.name.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i) same = Lower(name[i]) == entry.name[i];
    if (same) return entry.encoding;
  }
  return std::nullopt;
}

std::string ShownName(Encoding encoding) {
  // Only the first kEncodingCount entries, the encodings' own names, are searched, so another name
  // is never shown; an encoding not found there gives an empty string.
  for (std::size_t i = 0; i < kEncodingCount; ++i) {
    if (kEncodingNames[i].encoding != encoding) continue;
    std::string shown(kEncodingNames[i].name);
    for (char& c : shown) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return shown;
  }
  return {};
}

std::string_view ByteOrderMark(Encoding encoding) {
  // The 8-bit sets break out of the switch and get the empty view.
  switch (encoding) {
    case Encoding::Utf8:
      return "\xEF\xBB\xBF";
    case Encoding::Utf16Le:
      return "\xFF\xFE";
    case Encoding::Utf16Be:
      return "\xFE\xFF";
    case Encoding::Cp1251:
    case Encoding::Koi8r:
    case Encoding::Cp866:
      break;
  }
  return {};
}

void Utf8Check::Add(std::string_view piece) {
  for (const char byte : piece) {
    // Once a byte is invalid the rest is skipped: valid_ never turns true again.
    if (!valid_) return;
    const auto c = static_cast<unsigned char>(byte);
    // A continuation byte must lie in [low_, high_]; after it the range goes back to 0x80..0xBF,
    // since only the byte right after some leads is narrower.
    if (pending_ > 0) {
      valid_ = c >= low_ && c <= high_;
      low_ = 0x80;
      high_ = 0xBF;
      --pending_;
      continue;
    }
    // ASCII needs no continuation; every other byte reaching this point is taken as a lead.
    if (c < 0x80) continue;
    low_ = 0x80;
    high_ = 0xBF;
    // Two-byte leads start at 0xC2 because 0xC0 and 0xC1 would only begin overlong forms; those
    // two, 0xF5 to 0xFF and a stray 0x80 to 0xBF all reach the last branch and make the text
    // invalid.
    if (c >= 0xC2 && c <= 0xDF) {
      pending_ = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      // For E0 80 80 the second byte 0x80 is below low_ = 0xA0, so valid_ turns false.
      pending_ = 2;
      if (c == 0xE0) low_ = 0xA0;   // no overlong forms
      if (c == 0xED) high_ = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      pending_ = 3;
      // With lead 0xF0 the next byte must be at least 0x90, else the four bytes would encode a
      // value below 0x10000.
      if (c == 0xF0) low_ = 0x90;
      if (c == 0xF4) high_ = 0x8F;  // nothing above U+10FFFF
    } else {
      valid_ = false;
    }
  }
}

bool IsUtf8(std::string_view text) {
  Utf8Check check;
  check.Add(text);
  // Complete rather than Valid, so text ending inside a character is not UTF-8: "\xD0" alone gives
  // false.
  return check.Complete();
}

std::size_t Decoder::Decode(std::string_view bytes, char* out) {
  if (encoding_ == Encoding::Utf16Le || encoding_ == Encoding::Utf16Be) {
    return DecodeUtf16(bytes, out);
  }
  const Utf8Of& table = Utf8Table(encoding_);
  char* const start = out;
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    // All three 8-bit sets agree with ASCII below 0x80, so those bytes are copied as they are.
    if (c < 0x80) {
      *out++ = byte;
      continue;
    }
    // Byte 0x80 + i reads entry i of the ready-made table.
    const auto& entry = table.bytes[c - 0x80];
    // Copying all three bytes is cheaper than copying as many as needed.
    out[0] = entry[0];
    out[1] = entry[1];
    out[2] = entry[2];
    // Only entry[3] bytes count: bytes written past the size are overwritten by the next character
    // or lie past the returned count, which is why out needs the room MaxOutput gives.
    out += entry[3];
  }
  return static_cast<std::size_t>(out - start);
}

// One UTF-16 unit, after those before it: a surrogate pair becomes one
// character once its second unit comes.
std::size_t Decoder::PutUnit(unsigned unit, char* out) {
  std::size_t size = 0;
  // A pending high surrogate pairs with a low one: D800 then DC00 gives 0x10000 + (0 << 10) + 0 =
  // 0x10000, four UTF-8 bytes.
  if (highSurrogate_ != 0) {
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
      size = PutUtf8(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit - 0xDC00), out);
      highSurrogate_ = 0;
      return size;
    }
    out[size++] = kNoCharacter;  // a high surrogate without its low one
    highSurrogate_ = 0;
  }
  // After a broken pair the current unit is still handled below: a second high surrogate waits in
  // turn, and any other unit comes out after the 0xFF.
  if (unit >= 0xD800 && unit <= 0xDBFF) {
    // A high surrogate writes nothing yet; its low half may come in the next Decode call.
    highSurrogate_ = unit;
  } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
    out[size++] = kNoCharacter;  // a low surrogate alone
  } else {
    size += PutUtf8(unit, out + size);
  }
  return size;
}

std::size_t Decoder::DecodeUtf16(std::string_view bytes, char* out) {
  const bool little = encoding_ == Encoding::Utf16Le;
  // Little-endian takes the first byte as the low half: "\x14\x04" gives 0x0414 as UTF-16LE and
  // 0x1404 as UTF-16BE.
  const auto unitAt = [little](unsigned first, unsigned second) {
    return little ? first | (second << 8U) : (first << 8U) | second;
  };
  char* const start = out;
  std::size_t i = 0;
  // A byte left from the last piece joins this piece's first byte; an empty piece leaves it
  // waiting.
  if (oddByte_ >= 0 && !bytes.empty()) {
    out +=
        PutUnit(unitAt(static_cast<unsigned>(oddByte_), static_cast<unsigned char>(bytes[0])), out);
    oddByte_ = -1;
    i = 1;
  }
  // The condition stops before a last unpaired byte, which is kept in oddByte_ for the next piece
  // or for Finish.
  for (; i + 1 < bytes.size(); i += 2) {
    const unsigned unit =
        unitAt(static_cast<unsigned char>(bytes[i]), static_cast<unsigned char>(bytes[i + 1]));
    // Most of a schedule is digits and separators.
    if (unit < 0x80 && highSurrogate_ == 0) {
      *out++ = static_cast<char>(unit);
    } else {
      // PutUnit takes every other unit, including ASCII after a high surrogate, so that the
      // unpaired surrogate first comes out as 0xFF.
      out += PutUnit(unit, out);
    }
  }
  if (i < bytes.size()) oddByte_ = static_cast<unsigned char>(bytes[i]);
  return static_cast<std::size_t>(out - start);
}

std::size_t Decoder::Finish(char* out) {
  std::size_t size = 0;
  // Each loose end gives one 0xFF, so cut input is marked rather than dropped; the state is then
  // reset so the decoder can start a new input.
  if (highSurrogate_ != 0) out[size++] = kNoCharacter;
  if (oddByte_ >= 0) out[size++] = kNoCharacter;
  highSurrogate_ = 0;
  oddByte_ = -1;
  return size;
}

}  // namespace calc
