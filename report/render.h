// The record and the page tables as texts: Markdown for a terminal or a
// notes file, HTML for the printed report and a spreadsheet, tab-separated
// text for a spreadsheet or a plain editor.
#pragma once

#include <string>
#include <string_view>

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

// The printed report as an HTML document for a rich-text renderer: the
// program line and the time it was made, the record's title, its inputs and
// values as tables, then the notes.
//   ReportHtml(record, "Лорит 1.0", "12.06.2025 14:03")
std::string ReportHtml(const Record& record, std::string_view program, std::string_view made);

}  // namespace report
