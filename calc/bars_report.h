// What the bars command writes: a line for each group and the total, or the
// steel summary by diameter, in one of the output formats.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/bar_group.h"
#include "calc/command_line.h"
#include "calc/output.h"
#include "calc/spool.h"
#include "rebar/bar_table.h"
#include "rebar/calculator.h"
#include "report/bars_record.h"

namespace calc {

// The groups one after another, as they are read: in every format but
// report nothing is held back, so a schedule of any length streams through.
// Texts are the page's (rebar::ResultText) with the separator; JSON always
// takes '.'.
//   text: an aligned table with headings in the user's language, the total
//     last, the mark column (when the input has one) at the right;
//   tsv:  "mark diameter count length area mass" and one line per group,
//     tab-separated, then "total" with the two sums;
//   csv:  the same fields, RFC 4180, ';' or ',' (CsvDelimiter);
//   json: {"groups": [{"mark", "diameter", "count", "length", "area",
//     "mass"}, ...], "total": {"area", "mass"}}, every value a string;
//     counts and lengths with '.' for the separator;
//   report: the calculator's calculation record (report::BarsRecord) of all
//     the groups in Markdown, as the window's printed report holds it, with
//     the marks when the input has them. Its two tables come one after the
//     other, so their rows wait in spools (memory, then a temporary file)
//     until End writes the record.
// Totals are rebar::Totals: the window's up to five groups, exact beyond.
class BarsReport {
 public:
  BarsReport(Format format, char separator, bool russian, bool marks, Output& out);

  // The heading; once, first.
  void Begin();
  // One group: its texts as read and its values.
  void Add(std::string_view mark, const Group& group, std::string_view count,
           std::string_view length);
  // The totals; once, last. Returns 0, or the errno of a failure of the
  // report's temporary file, after which the record is incomplete.
  int End(const rebar::Totals& totals);

 private:
  std::string Result(float value) const;
  void AddToRecord(std::string_view mark, const Group& group, std::string_view count,
                   std::string_view length);
  // The record, written in whole lines.
  int WriteRecord();

  Format format_;
  char separator_;
  bool russian_;
  bool marks_;
  Output& out_;
  bool first_ = true;
  std::string line_;
  // The record's groups, and the rows of its two tables until End.
  report::BarsRecordBuilder record_;
  Spool inputs_;
  Spool values_;
};

// Totals by diameter index; a diameter no group used has none.
using DiameterTotals = std::array<std::optional<rebar::Totals>, rebar::BarTable::kRowCount>;

// The steel summary: one line per diameter used, in the bar table's order,
// with its area and mass summed over its groups, then the total of all
// groups as without --summary. Each sum follows the rule of `total`, the
// whole schedule's: single precision in order up to five groups, exact
// beyond (rebar::Totals). There is no summary as a report (the command line
// refuses one): std::invalid_argument for Format::Report.
//   tsv: "diameter area mass", the lines, "total area mass"; csv the same;
//   json: {"diameters": [{"diameter", "area", "mass"}, ...], "total": {"area", "mass"}}.
void WriteSummary(Format format, char separator, bool russian, const DiameterTotals& byDiameter,
                  const rebar::Totals& total, Output& out);

}  // namespace calc
