/*
 * Writes Tables and Records as tab-separated text, as HTML for pasting into a spreadsheet, as
 * Markdown, and as a printable HTML report. HTML and Markdown cells pass through EscapeHtml or
 * EscapeMarkdown. ValueCells and ValueHeader lay out a Value in kValueColumns order, with the
 * rounded mark after its substitution, and both Markdown and ReportHtml are built on them.
 */
#include "report/render.h"

#include <algorithm>
#include <array>
#include <span>

namespace report {
namespace {

// Replaces the four characters that HTML reads as markup or as the end of a double-quoted
// attribute; single quotes pass unchanged.
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Characters that Markdown would take as markup in a table cell or at the
// start of a line.
std::string EscapeMarkdown(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // A backslash goes before each such character, so "a|b" becomes "a\|b" and does not split the
    // cell.
    if (c == '\\' || c == '|' || c == '*' || c == '_' || c == '`') out += '\\';
    out += c;
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text as a number written with a full stop, when it is a number in the
// style the page writes: an optional minus, digits, optionally the separator
// and digits, optionally "E", a minus and digits. Anything else (a typed
// "+3", " 007 " or "1e", a class label, "-") is left to the spreadsheet to
// read as it shows.
std::string PlainNumber(std::string_view text, char separator) {
  // Out starts as a copy of the text, so only the separator is replaced: "-12,5E-3" under ','
  // gives "-12.5E-3". Each failing step returns an empty string, which HtmlTable takes to mean not
  // a number, as for "12," with no digits after the separator.
  std::string out(text);
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i > start;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (!digits()) return {};
  if (i < text.size() && text[i] == separator) {
    out[i++] = '.';
    if (!digits()) return {};
  }
  if (i < text.size() && text[i] == 'E') {
    ++i;
    if (i < text.size() && text[i] == '-') ++i;
    if (!digits()) return {};
  }
  // Anything left after a valid number, as in "1,5 мм", makes the whole text not a number.
  return i == text.size() ? out : std::string();
}

std::string Substitution(const Value& v) {
  // Only the substitution cell carries the mark; the note that AddRoundingNote adds explains it.
  return v.rounded.empty() ? v.substitution : v.substitution + " " + std::string(kRoundedMark);
}

void MarkdownTable(std::string& out, const Table& table) {
  AppendMarkdownHeader(out, table.header);
  for (const auto& row : table.rows) AppendMarkdownRow(out, row);
}

void HtmlRow(std::string& out, const std::vector<std::string>& cells, std::string_view tag) {
  out += "<tr>";
  for (const std::string& c : cells) {
    out += "<" + std::string(tag) + ">" + EscapeHtml(c) + "</" + std::string(tag) + ">";
  }
  out += "</tr>\n";
}

// The printed widths of the value columns, in per cent of the page: room
// for the hints, which are the longest texts.
constexpr std::array<int, kValueColumns.size()> kValueWidths{10, 24, 17, 18, 10, 7, 14};

void ReportTable(std::string& out, const Table& table, std::string_view cls,
                 std::span<const int> widths = {}) {
  out += "<table class=\"" + std::string(cls) +
         "\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">\n";
  // Widths are written only when there is one per header cell; otherwise, as for the inputs table,
  // the header is an ordinary row of th cells.
  if (widths.size() == table.header.size()) {
    out += "<tr>";
    for (std::size_t i = 0; i < widths.size(); ++i) {
      out += "<th width=\"" + std::to_string(widths[i]) + "%\">" + EscapeHtml(table.header[i]) +
             "</th>";
    }
    out += "</tr>\n";
  } else {
    HtmlRow(out, table.header, "th");
  }
  for (const auto& row : table.rows) HtmlRow(out, row, "td");
  out += "</table>\n";
}

}  // namespace

std::string Tsv(const Table& table) {
  std::string out;
  const auto line = [&out](const std::vector<std::string>& cells) {
    // Cells are joined by tabs with no quoting or escaping.
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    out += "\n";
  };
  if (!table.header.empty()) line(table.header);
  for (const auto& row : table.rows) line(row);
  return out;
}

std::string HtmlTable(const Table& table, char separator) {
  std::string out = "<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n";
  if (!table.header.empty()) HtmlRow(out, table.header, "th");
  for (const auto& row : table.rows) {
    out += "<tr>";
    for (const std::string& cell : row) {
      const std::string number = PlainNumber(cell, separator);
      // The sdval and sdnum attributes give the spreadsheet the number with a full stop in a
      // General format under locale 1033, so "4,909" can be taken as 4.909 while the cell's text
      // stays as the page shows it.
      out += number.empty() ? "<td>" : "<td sdval=\"" + number + "\" sdnum=\"1033;0;General\">";
      out += EscapeHtml(cell) + "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n</body></html>\n";
  return out;
}

std::vector<std::string> ValueCells(const Value& v) {
  return {v.symbol, v.description, v.formula, Substitution(v), v.result, v.unit, v.source};
}

std::vector<std::string> ValueHeader() { return {kValueColumns.begin(), kValueColumns.end()}; }

void AppendMarkdownTitle(std::string& out, std::string_view title) {
  out += "# " + EscapeMarkdown(title) + "\n\n";
}

void AppendMarkdownHeader(std::string& out, std::span<const std::string> header) {
  AppendMarkdownRow(out, header);
  out += "|";
  for (std::size_t i = 0; i < header.size(); ++i) out += " --- |";
  out += "\n";
}

void AppendMarkdownRow(std::string& out, std::span<const std::string> cells) {
  out += "|";
  for (const std::string& c : cells) {
    out += ' ';
    out += EscapeMarkdown(c);
    out += " |";
  }
  out += "\n";
}

void AppendMarkdownNote(std::string& out, std::string_view note) {
  out += "\n" + EscapeMarkdown(note) + "\n";
}

std::string Markdown(const Record& record) {
  std::string out;
  AppendMarkdownTitle(out, record.title);
  // The inputs table comes first, then a blank line and the values table under the seven
  // kValueColumns headers; each note follows after a blank line.
  MarkdownTable(out, record.inputs);
  out += "\n";
  AppendMarkdownHeader(out, ValueHeader());
  for (const Value& v : record.values) AppendMarkdownRow(out, ValueCells(v));
  for (const std::string& note : record.notes) AppendMarkdownNote(out, note);
  return out;
}

std::string ReportHtml(const Record& record, std::string_view program, std::string_view made) {
  std::string out =
      "<html><head><meta charset=\"utf-8\"><style>"
      "p.made { margin-bottom: 6pt; } h1 { font-size: 14pt; margin-bottom: 8pt; } "
      "table { margin-bottom: 10pt; border-collapse: collapse; } "
      "th { text-align: left; font-weight: bold; background-color: #eeeeee; } "
      "td, th { vertical-align: top; }"
      "</style></head><body>\n";
  out += "<p class=\"made\">" + EscapeHtml(program) + " · " + EscapeHtml(made) + "</p>\n";
  out += "<h1>" + EscapeHtml(record.title) + "</h1>\n";
  ReportTable(out, record.inputs, "inputs");
  // The values are gathered into a Table so that ReportTable can write them with kValueWidths,
  // whose seven widths match ValueHeader.
  Table values{ValueHeader(), {}};
  for (const Value& v : record.values) values.rows.push_back(ValueCells(v));
  ReportTable(out, values, "values", kValueWidths);
  for (const std::string& note : record.notes) out += "<p>" + EscapeHtml(note) + "</p>\n";
  out += "</body></html>\n";
  return out;
}

}  // namespace report
