/*
 * Writes fields of csv, tsv and JSON and pads text columns, appending to a line the caller owns; a
 * tsv field that needs quotes reuses the csv quoting with tab as delimiter.
 */
#include "calc/formats.h"

namespace calc {

void AppendCsvField(std::string& line, std::string_view text, char delimiter) {
  // An empty text counts as plain, so an empty csv field is written as nothing rather than as two
  // quotes.
  bool plain = text.empty() || text.front() != '#';
  for (const char c : text) plain = plain && c != '"' && c != '\r' && c != '\n' && c != delimiter;
  if (plain) {
    line += text;
    return;
  }
  line += '"';
  for (const char c : text) {
    // Each quote is doubled inside the quotes: a"b becomes "a""b".
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

std::string_view TsvField(std::string_view text, std::string& quoted) {
  bool plain = text.empty() || text.front() != '#';
  for (const char c : text) plain = plain && c != '"';
  // When quoting is needed the returned view points into quoted, so it is valid only until quoted
  // next changes.
  if (plain) return text;
  quoted.clear();
  AppendCsvField(quoted, text, '\t');
  return quoted;
}

void AppendJsonString(std::string& line, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  line += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      line += '\\';
      line += c;
    } else if (byte < 0x20) {
      line += "\\u00";
      line += kHex[byte >> 4];
      line += kHex[byte & 0xF];
    } else {
      line += c;
    }
  }
  line += '"';
}

std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++width;
  }
  return width;
}

void AppendPadded(std::string& line, std::string_view text, std::size_t width, bool right) {
  const std::size_t shown = Width(text);
  const std::size_t padding = shown < width ? width - shown : 0;
  if (right) line.append(padding, ' ');
  line += text;
  if (!right) line.append(padding, ' ');
}

}  // namespace calc
