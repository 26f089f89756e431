#include "concrete/typed_names.h"

#include <array>
#include <cstdint>

namespace concrete {
namespace {

// The Cyrillic capitals А..Я in alphabetical order (U+0410..U+042F), each
// with its transliteration and, where it has one, its Latin look-alike.
struct Spelt {
  const char* transliterated;
  const char* lookAlike;
};
constexpr std::array<Spelt, 32> kCyrillic{{
    {"A", "A"},        {"B", nullptr},  {"V", "B"},      {"G", nullptr},  {"D", nullptr},
    {"E", "E"},        {"ZH", nullptr}, {"Z", nullptr},  {"I", nullptr},  {"J", nullptr},
    {"K", "K"},        {"L", nullptr},  {"M", "M"},      {"N", "H"},      {"O", "O"},
    {"P", nullptr},    {"R", "P"},      {"S", "C"},      {"T", "T"},      {"U", "Y"},
    {"F", nullptr},    {"KH", "X"},     {"TS", nullptr}, {"CH", nullptr}, {"SH", nullptr},
    {"SHCH", nullptr}, {"\"", nullptr}, {"Y", nullptr},  {"'", nullptr},  {"E", nullptr},
    {"YU", nullptr},   {"YA", nullptr},
}};

// The next code point of UTF-8 text, or nullopt when the text is not UTF-8
// there. Only what names need: one to three bytes.
std::optional<std::uint32_t> NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  std::uint32_t point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1FU;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0FU;
  } else {
    return std::nullopt;
  }
  if (i + length > text.size()) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0U) != 0x80) return std::nullopt;
    point = (point << 6) | (byte(i + k) & 0x3FU);
  }
  if (length == 3 && point < 0x800) return std::nullopt;  // an overlong form
  i += length;
  return point;
}

}  // namespace

std::optional<std::string> NameKey(std::string_view utf8, LatinSpelling spelling) {
  std::string key;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    const auto point = NextCodePoint(utf8, i);
    if (!point) return std::nullopt;
    std::uint32_t c = *point;
    if (c == ' ' || c == 0xA0) continue;  // spaces, the no-break one too
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    if (c >= 0x430 && c <= 0x44F) c -= 0x20;  // а..я -> А..Я
    if (c == 0x401 || c == 0x451) c = 0x415;  // Ё, ё -> Е
    if (c >= 0x410 && c <= 0x42F) {
      const Spelt& spelt = kCyrillic[c - 0x410];
      if (spelling == LatinSpelling::Transliterated) {
        key += spelt.transliterated;
      } else if (spelt.lookAlike != nullptr) {
        key += spelt.lookAlike;
      } else {
        // The capital itself (two bytes of UTF-8): П is not the P of Р.
        key += static_cast<char>(0xC0 | (c >> 6));
        key += static_cast<char>(0x80 | (c & 0x3F));
      }
      continue;
    }
    if (c < 0x80) {
      key += static_cast<char>(c);
      continue;
    }
    // Any other character stays as it is, so it matches only itself.
    key.append(utf8.substr(at, i - at));
  }
  return key;
}

bool SameName(std::string_view typed, std::string_view name) {
  for (const LatinSpelling spelling : {LatinSpelling::LookAlike, LatinSpelling::Transliterated}) {
    const auto a = NameKey(typed, spelling);
    const auto b = NameKey(name, spelling);
    if (a && b && *a == *b) return true;
  }
  return false;
}

}  // namespace concrete
