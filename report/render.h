// The record and the page tables as texts: Markdown for a terminal or a
// notes file, HTML for the printed report and a spreadsheet, tab-separated
// text for a spreadsheet or a plain editor.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "report/record.h"

namespace report {

// Tab-separated text: the header (when there is one) and each row on a line
// of its own, cells joined by tabs, every line ended by "\n".
//   {{"a", "b"}, {{"1", "2,5"}}} -> "a\tb\n1\t2,5\n"
std::string Tsv(const Table& table);

// An HTML document holding the table, for the clipboard. Every cell shows
// its text; a cell whose text is a number in the page's style (digits, the
// separator, an exponent) also carries the number written with a full stop
// (sdval, read with sdnum's US English), so that a spreadsheet takes it as
// that number whatever its own locale.
//   cell "4,909" under ',' -> <td sdval="4.909" sdnum="1033;0;General">4,909</td>
//   cell "C25/30" -> <td>C25/30</td>
std::string HtmlTable(const Table& table, char separator);

// The record in Markdown: its title as a heading, the inputs and the values
// as tables (kValueColumns), then the notes. A substitution with rounded
// texts ends in kRoundedMark; text is escaped so that it reads as written.
std::string Markdown(const Record& record);

// The same Markdown a piece at a time, for a record too long to hold:
// Markdown(record) is the title, the inputs' header and rows, a blank line,
// the values' header and rows, then the notes, each appended to `out` as
// whole lines by these.
//   AppendMarkdownTitle(out, "Арматурный калькулятор") -> "# Арматурный калькулятор\n\n"
//   AppendMarkdownHeader(out, {"a", "b"})               -> "| a | b |\n| --- | --- |\n"
//   AppendMarkdownRow(out, {"1", "x|y"})                -> "| 1 | x\\|y |\n"
void AppendMarkdownTitle(std::string& out, std::string_view title);
void AppendMarkdownHeader(std::string& out, std::span<const std::string> header);
void AppendMarkdownRow(std::string& out, std::span<const std::string> cells);
void AppendMarkdownNote(std::string& out, std::string_view note);

// The cells of a value's row, in the order of kValueColumns; a
// substitution with rounded texts ends in kRoundedMark.
std::vector<std::string> ValueCells(const Value& value);
// kValueColumns as a header row.
std::vector<std::string> ValueHeader();

// The printed report as an HTML document for a rich-text renderer: the
// program line and the time it was made, the record's title, its inputs and
// values as tables, then the notes.
//   ReportHtml(record, "Лорит 1.0", "12.06.2025 14:03")
std::string ReportHtml(const Record& record, std::string_view program, std::string_view made);

}  // namespace report
