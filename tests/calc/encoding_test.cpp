// The encodings of schedule files: their names as --encoding takes them,
// the Russian letters of each 8-bit set from its code chart, UTF-16 with
// surrogate pairs and units cut between pieces, and what has no character.
#include "calc/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::Decoder;
using calc::Encoding;

// The whole input decoded, given `piece` bytes at a time.
std::string Decoded(Encoding encoding, const std::string& bytes, std::size_t piece) {
  // A fresh Decoder for each call, so no bytes or half-read units left over from another input can
  // leak into this one.
  Decoder decoder(encoding);
  std::string out;
  // `substr` clips the final piece, so an input whose length is not a multiple of `piece` still
  // ends exactly at its last byte.
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::string_view part = std::string_view(bytes).substr(at, piece);
    // Room is sized by MaxOutput for the piece's length. Decode writes into it and returns the
    // byte count, which is all that is appended.
    std::string room(Decoder::MaxOutput(part.size()), '\0');
    out.append(room.data(), decoder.Decode(part, room.data()));
  }
  // Finish flushes whatever the decoder still holds after the last piece, such as an odd trailing
  // byte or a high surrogate with nothing after it. The room for this is sized with MaxOutput(0).
  std::string room(Decoder::MaxOutput(0), '\0');
  out.append(room.data(), decoder.Finish(room.data()));
  return out;
}

// 33 capital letters and then 33 small ones, with Ё after Е in each. The byte strings of the
// alphabet cases list their letters in this same order.
constexpr std::string_view kAlphabet =
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// An encoding, the raw bytes in it, and the UTF-8 text they must decode to.
struct DecodeCase {
  const char* name;
  Encoding encoding;
  std::string bytes;
  std::string text;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.name; }

class DecoderTest : public testing::TestWithParam<DecodeCase> {};

// Every case is decoded three ways: whole, as size+1 covers it in one piece; byte by byte; and
// three bytes at a time. The odd piece size splits UTF-16 code units and surrogate pairs across
// Decode calls. For example, the 14-byte UTF-16LE text is cut after bytes 3, 6, 9 and 12.
TEST_P(DecoderTest, GivesUtf8WhereverThePiecesAreCut) {
  const DecodeCase& c = GetParam();
  // The failing piece size is printed, because the same text must come out for every cut. Cases
  // that hold a NUL byte, such as "\0\0", are built with an explicit length, because a string
  // literal alone would stop at the first NUL.
  for (const std::size_t piece : {c.bytes.size() + 1, std::size_t{1}, std::size_t{3}}) {
    EXPECT_EQ(Decoded(c.encoding, c.bytes, piece), c.text) << "pieces of " << piece;
  }
}

// The letters' bytes from the code charts: CP1251 А..я at C0..FF, Ё A8, ё
// B8; KOI8-R in its own order from E0 (ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ)
// and C0 for the small letters, Ё B3, ё A3; CP866 А..п at 80..AF, р..я
// E0..EF, Ё F0, ё F1.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecoderTest,
    testing::Values(
        DecodeCase{"Cp1251Alphabet", Encoding::Cp1251,
                   "\xC0\xC1\xC2\xC3\xC4\xC5\xA8\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD1"
                   "\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\xE2\xE3\xE4"
                   "\xE5\xB8\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3\xF4\xF5\xF6"
                   "\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF",
                   std::string(kAlphabet)},
        DecodeCase{"Koi8rAlphabet", Encoding::Koi8r,
                   "\xE1\xE2\xF7\xE7\xE4\xE5\xB3\xF6\xFA\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF2\xF3"
                   "\xF4\xF5\xE6\xE8\xE3\xFE\xFB\xFD\xFF\xF9\xF8\xFC\xE0\xF1\xC1\xC2\xD7\xC7\xC4"
                   "\xC5\xA3\xD6\xDA\xC9\xCA\xCB\xCC\xCD\xCE\xCF\xD0\xD2\xD3\xD4\xD5\xC6\xC8\xC3"
                   "\xDE\xDB\xDD\xDF\xD9\xD8\xDC\xC0\xD1",
                   std::string(kAlphabet)},
        DecodeCase{"Cp866Alphabet", Encoding::Cp866,
                   "\x80\x81\x82\x83\x84\x85\xF0\x86\x87\x88\x89\x8A\x8B\x8C\x8D\x8E\x8F\x90\x91"
                   "\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9D\x9E\x9F\xA0\xA1\xA2\xA3\xA4"
                   "\xA5\xF1\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF\xE0\xE1\xE2\xE3\xE4\xE5\xE6"
                   "\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF",
                   std::string(kAlphabet)},
        // № and € of CP1251, the guillemets, the no-break space; ASCII as it is.
        DecodeCase{"Cp1251Signs", Encoding::Cp1251, "\xB9\x31 \x88\xAB\xBB\xA0;\t\r\n",
                   "№1 €«»\u00A0;\t\r\n"},
        DecodeCase{"Cp1251UndefinedByte", Encoding::Cp1251, "a\x98z", "a\xFFz"},
        DecodeCase{"Koi8rBoxAndSigns", Encoding::Koi8r, "\x80\x9C\xBF", "─°©"},
        DecodeCase{"Cp866NumeroSign", Encoding::Cp866, "\xFC", "№"},
        DecodeCase{"Utf16LeText", Encoding::Utf16Le,
                   std::string("\x14\x04\x38\x04\x30\x04\x09\x00\x31\x00\x0D\x00\x0A\x00", 14),
                   "Диа\t1\r\n"},
        DecodeCase{"Utf16BeText", Encoding::Utf16Be,
                   std::string("\x04\x14\x04\x38\x04\x30\x00\x09\x00\x31", 10), "Диа\t1"},
        DecodeCase{"Utf16LeSurrogatePair", Encoding::Utf16Le, std::string("a\0\x35\xD8\x19\xDC", 6),
                   "a\U0001D419"},
        DecodeCase{"Utf16BeSurrogatePair", Encoding::Utf16Be, std::string("\xD8\x35\xDC\x19", 4),
                   "\U0001D419"},
        DecodeCase{"Utf16LoneHighSurrogate", Encoding::Utf16Le, std::string("\x35\xD8x\0", 4),
                   "\xFFx"},
        DecodeCase{"Utf16LoneLowSurrogate", Encoding::Utf16Le, std::string("\x19\xDCx\0", 4),
                   "\xFFx"},
        DecodeCase{"Utf16HighSurrogateAtTheEnd", Encoding::Utf16Be, std::string("\0x\xD8\x35", 4),
                   "x\xFF"},
        DecodeCase{"Utf16OddByteAtTheEnd", Encoding::Utf16Le, std::string("x\0y", 3), "x\xFF"},
        DecodeCase{"Utf16Nul", Encoding::Utf16Le, std::string("\0\0", 2), std::string(1, '\0')}),
    testing::PrintToStringParamName());

// Names match in any letter case and with or without the hyphen. Matching is on the whole string:
// "cp125", "cp12511" and "utf-8 " with its trailing space all fail. "utf-16" fails because it
// names no byte order. ShownName gives one spelling per encoding.
TEST(EncodingNamesTest, AnyLetterCaseAndTheOtherNames) {
  EXPECT_EQ(calc::EncodingNamed("utf-8"), Encoding::Utf8);
  EXPECT_EQ(calc::EncodingNamed("UTF8"), Encoding::Utf8);
  EXPECT_EQ(calc::EncodingNamed("Utf-16LE"), Encoding::Utf16Le);
  EXPECT_EQ(calc::EncodingNamed("utf16be"), Encoding::Utf16Be);
  EXPECT_EQ(calc::EncodingNamed("CP1251"), Encoding::Cp1251);
  EXPECT_EQ(calc::EncodingNamed("Windows-1251"), Encoding::Cp1251);
  EXPECT_EQ(calc::EncodingNamed("koi8-R"), Encoding::Koi8r);
  EXPECT_EQ(calc::EncodingNamed("IBM866"), Encoding::Cp866);
  for (const char* unknown : {"", "latin1", "utf-16", "cp125", "cp12511", "koi8-u", "utf-8 "}) {
    EXPECT_EQ(calc::EncodingNamed(unknown), std::nullopt) << unknown;
  }
  EXPECT_EQ(calc::ShownName(Encoding::Utf16Le), "UTF-16LE");
  EXPECT_EQ(calc::ShownName(Encoding::Koi8r), "KOI8-R");
}

// Each encoding has one own name, the first entries of the list, which
// help and messages show.
TEST(EncodingNamesTest, EachEncodingHasItsOwnNameFirst) {
  // For each entry, the loop below finds the first entry with the same encoding.
  for (std::size_t i = 0; i < calc::kEncodingNames.size(); ++i) {
    const auto& entry = calc::kEncodingNames[i];
    std::size_t first = 0;
    while (calc::kEncodingNames[first].encoding != entry.encoding) ++first;
    // The first entry for any encoding must lie among the first kEncodingCount entries, so
    // ShownName and the help text always have a name to show.
    EXPECT_EQ(first < calc::kEncodingCount, true) << entry.name;
    // An entry among the first kEncodingCount must be its own first, so those entries are all
    // distinct encodings. Any later entry must not be, so every later name is an alias of an
    // earlier one.
    EXPECT_EQ(i < calc::kEncodingCount, first == i) << entry.name;
  }
}

// A text and whether it is complete, well-formed UTF-8.
struct Utf8Case {
  const char* name;
  std::string text;
  bool complete;
};

void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.name; }

class Utf8CheckTest : public testing::TestWithParam<Utf8Case> {};

// The one-call check and the incremental Utf8Check fed one byte at a time must agree. The
// incremental check must therefore carry a half-read character from one Add to the next.
TEST_P(Utf8CheckTest, SameWholeAndByteByByte) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(calc::IsUtf8(c.text), c.complete);
  calc::Utf8Check check;
  // Each byte is given as its own one-byte view, the harshest cut possible.
  for (const char byte : c.text) check.Add(std::string_view(&byte, 1));
  EXPECT_EQ(check.Complete(), c.complete);
}

// Rejected cases cover overlong forms of a shorter character, an encoded surrogate, a code point
// above the last one Unicode allows, a stray continuation byte, and a sequence cut at the end.
// Empty text counts as complete.
INSTANTIATE_TEST_SUITE_P(Texts, Utf8CheckTest,
                         testing::Values(Utf8Case{"Ascii", "diameter;count", true},
                                         Utf8Case{"Cyrillic", "Длина, мм", true},
                                         Utf8Case{"FourBytes", "\xF0\x9D\x90\x99", true},
                                         Utf8Case{"Cp1251Letters", "\xC4\xEB\xE8\xED\xE0", false},
                                         Utf8Case{"CutAtTheEnd", "\xD0", false},
                                         Utf8Case{"OverlongSlash", "\xC0\xAF", false},
                                         Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80", false},
                                         Utf8Case{"AboveTheLast", "\xF4\x90\x80\x80", false},
                                         Utf8Case{"LoneContinuation", "a\x80", false},
                                         Utf8Case{"Empty", "", true}),
                         testing::PrintToStringParamName());

// Valid means no error so far. Complete additionally needs no character left open, so a lead byte
// at the end is valid but not complete until its continuation arrives.
TEST(Utf8CheckTest, ACharacterCutAtTheEndIsValidButNotComplete) {
  calc::Utf8Check check;
  check.Add("Д\xD0");
  EXPECT_TRUE(check.Valid());
  EXPECT_FALSE(check.Complete());
  check.Add("\xB8");  // ...ё
  EXPECT_TRUE(check.Complete());
}

}  // namespace
