/*
 * Writes the bars command's output one group at a time as aligned text, TSV, CSV, JSON or a
 * Markdown record. A BarsReport is driven by Begin, then Add for each group, then End. line_ is
 * rebuilt for each piece and passed straight to Output, and first_ decides the JSON commas. In the
 * Report format nothing is written per group: rows wait in two spools as tab-joined cells, and End
 * replays them after the record's heading. WriteSummary writes per-diameter sums in every format
 * but the report.
 */
#include "calc/bars_report.h"

#include <algorithm>
#include <stdexcept>

#include "calc/formats.h"
#include "rebar/page_fields.h"
#include "report/bars_record.h"
#include "report/record.h"
#include "report/render.h"

namespace calc {
namespace {

// Headings of the text table: the page's captions in Russian.
struct Headings {
  std::string_view diameter, count, length, area, mass, mark, total;
};

Headings HeadingsFor(bool russian) {
  const auto caption = [russian](rebar::Column c) {
    // Each caption comes from the page's column table, in Russian or in English.
    return russian ? rebar::kColumns[c].caption : rebar::kColumns[c].english;
  };
  return {caption(rebar::kDiameterColumn),
          caption(rebar::kCountColumn),
          caption(rebar::kLengthColumn),
          caption(rebar::kAreaColumn),
          caption(rebar::kMassColumn),
          russian ? rebar::kMarkCaption : rebar::kMarkCaptionEnglish,
          russian ? rebar::kTotalCaption : rebar::kTotalCaptionEnglish};
}

// Widths of the text table's columns: at least the heading, and room for
// every diameter and for every result text of seven digits, a sign and an
// exponent ("-1.234567E38"). Counts and lengths as typed may be longer;
// such a line is pushed to the right, and the mark stands last so that its
// free text never moves another column.
constexpr std::size_t kResultWidth = 12;
constexpr std::size_t kQuantityWidth = 6;
constexpr std::string_view kGap = "  ";

struct Widths {
  std::size_t diameter, count, length, area, mass;
};

Widths WidthsFor(const Headings& h) {
  return {std::max<std::size_t>(Width(h.diameter), 2), std::max(Width(h.count), kQuantityWidth),
          std::max(Width(h.length), kQuantityWidth), std::max(Width(h.area), kResultWidth),
          std::max(Width(h.mass), kResultWidth)};
}

std::string_view DiameterText(int index) {
  // index must be a valid row of the bar table; no check is made here.
  return rebar::BarTable::Rows()[static_cast<std::size_t>(index)].diameter;
}

// A count or length for JSON: the text as read with '.' for the separator,
// which a readable number holds at most once.
std::string WithFullStop(std::string_view text, char separator) {
  std::string out(text);
  // Example: "2,5" read with ',' becomes "2.5".
  if (separator != '.') std::replace(out.begin(), out.end(), separator, '.');
  return out;
}

void AppendTextRow(std::string& line, const Widths& w, std::string_view diameter,
                   std::string_view count, std::string_view length, std::string_view area,
                   std::string_view mass, bool leftFirst) {
  // Only the first cell's padding depends on leftFirst. End passes true for the total caption;
  // Begin and Add pass false.
  AppendPadded(line, diameter, w.diameter, !leftFirst);
  line += kGap;
  AppendPadded(line, count, w.count, true);
  line += kGap;
  AppendPadded(line, length, w.length, true);
  line += kGap;
  AppendPadded(line, area, w.area, true);
  line += kGap;
  AppendPadded(line, mass, w.mass, true);
}

// Ends a text line: no spaces before its end.
void EndTextLine(std::string& line) {
  // This removes the padding of the last column when no mark follows. On a line of only spaces,
  // npos + 1 wraps to 0 and the whole line is erased.
  line.erase(line.find_last_not_of(' ') + 1);
  line += '\n';
}

std::string JoinedCells(const std::vector<std::string>& cells) {
  std::string joined;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) joined += '\t';
    joined += cells[i];
  }
  return joined;
}

void SplitCells(std::string_view joined, std::vector<std::string>& cells) {
  cells.clear();
  // This is the inverse of JoinedCells: n tabs give n + 1 cells, so "a\t\tb" gives "a", "" and
  // "b", and an empty text gives one empty cell.
  for (std::size_t tab = joined.find('\t'); tab != std::string_view::npos;
       tab = joined.find('\t')) {
    cells.emplace_back(joined.substr(0, tab));
    joined.remove_prefix(tab + 1);
  }
  cells.emplace_back(joined);
}

}  // namespace

BarsReport::BarsReport(Format format, char separator, bool russian, bool marks, Output& out)
    : format_(format),
      separator_(separator),
      russian_(russian),
      marks_(marks),
      out_(out),
      record_(separator) {}

std::string BarsReport::Result(float value) const {
  // JSON always shows a full stop, whatever the separator; the other formats use the chosen one.
  return rebar::ResultText(value, format_ == Format::Json ? '.' : separator_);
}

void BarsReport::Begin() {
  // In the Report format line_ stays empty here, and the record's heading is written later by
  // WriteRecord.
  line_.clear();
  const std::array<std::string_view, 6> names{kMarkName,   kDiameterName, kCountName,
                                              kLengthName, kAreaName,     kMassName};
  switch (format_) {
    case Format::Text: {
      const Headings h = HeadingsFor(russian_);
      AppendTextRow(line_, WidthsFor(h), h.diameter, h.count, h.length, h.area, h.mass, false);
      if (marks_) {
        line_ += kGap;
        line_ += h.mark;
      }
      EndTextLine(line_);
      break;
    }
    case Format::Tsv:
      AppendTsvRecord(line_, names);
      break;
    case Format::Csv:
      AppendCsvRecord(line_, names, CsvDelimiter(separator_));
      break;
    case Format::Json:
      line_ += "{\"groups\": [";
      break;
    case Format::Report:
      break;
  }
  out_.Write(line_);
}

void BarsReport::Add(std::string_view mark, const Group& group, std::string_view count,
                     std::string_view length) {
  // Report rows are only stored here, because the record puts all input rows in one table before
  // all value rows in a second.
  if (format_ == Format::Report) {
    AddToRecord(mark, group, count, length);
    return;
  }
  line_.clear();
  const std::string area = Result(group.values.area);
  const std::string mass = Result(group.values.mass);
  const std::string_view diameter = DiameterText(group.diameterIndex);
  switch (format_) {
    case Format::Text: {
      // Widths depend only on the headings, so rows line up with the heading as long as counts and
      // lengths fit their columns.
      AppendTextRow(line_, WidthsFor(HeadingsFor(russian_)), diameter, count, length, area, mass,
                    false);
      if (marks_) {
        line_ += kGap;
        line_ += mark;
      }
      EndTextLine(line_);
      break;
    }
    case Format::Tsv: {
      // Counts and lengths read as numbers: only a mark may need quotes.
      std::string quoted;
      // quoted stays in scope through the append, so the view that TsvField returns may point into
      // it.
      AppendTsvRecord(line_, std::array<std::string_view, 6>{TsvField(mark, quoted), diameter,
                                                             count, length, area, mass});
      break;
    }
    case Format::Csv:
      AppendCsvRecord(line_,
                      std::array<std::string_view, 6>{mark, diameter, count, length, area, mass},
                      CsvDelimiter(separator_));
      break;
    case Format::Json:
      // Every Add clears first_, so each object after the first is preceded by a comma.
      line_ += first_ ? "\n  {\"mark\": " : ",\n  {\"mark\": ";
      AppendJsonString(line_, mark);
      line_ += ", \"diameter\": ";
      AppendJsonString(line_, diameter);
      line_ += ", \"count\": ";
      // Count and length are written as strings, with the separator replaced by a full stop.
      AppendJsonString(line_, WithFullStop(count, separator_));
      line_ += ", \"length\": ";
      AppendJsonString(line_, WithFullStop(length, separator_));
      line_ += ", \"area\": ";
      AppendJsonString(line_, area);
      line_ += ", \"mass\": ";
      AppendJsonString(line_, mass);
      line_ += '}';
      break;
    case Format::Report:
      break;
  }
  first_ = false;
  out_.Write(line_);
}

int BarsReport::End(const rebar::Totals& totals) {
  // The record forms its totals from the groups by the same functions.
  if (format_ == Format::Report) return WriteRecord();
  line_.clear();
  const char shown = format_ == Format::Json ? '.' : separator_;
  const std::string area = totals.AreaText(shown);
  const std::string mass = totals.MassText(shown);
  switch (format_) {
    case Format::Text: {
      const Headings h = HeadingsFor(russian_);
      // The total line has the caption in the first column and empty count and length cells.
      AppendTextRow(line_, WidthsFor(h), h.total, "", "", area, mass, true);
      EndTextLine(line_);
      break;
    }
    case Format::Tsv:
      AppendTsvRecord(line_, std::array<std::string_view, 6>{kTotalName, "", "", "", area, mass});
      break;
    case Format::Csv:
      AppendCsvRecord(line_, std::array<std::string_view, 6>{kTotalName, "", "", "", area, mass},
                      CsvDelimiter(separator_));
      break;
    case Format::Json:
      // With no groups first_ is still true, which gives "{"groups": [], "total": ...}".
      line_ += first_ ? "], \"total\": {\"area\": " : "\n], \"total\": {\"area\": ";
      AppendJsonString(line_, area);
      line_ += ", \"mass\": ";
      AppendJsonString(line_, mass);
      line_ += "}}\n";
      break;
    case Format::Report:
      break;
  }
  out_.Write(line_);
  return 0;
}

// The record's rows wait in the spools as their cells joined by tabs, which
// no cell holds: marks with control characters are refused on reading, and
// numbers, diameters and the record's own words have none.
void BarsReport::AddToRecord(std::string_view mark, const Group& group, std::string_view count,
                             std::string_view length) {
  // The mark is passed as empty when marks are off, so the record holds no mark text.
  const report::BarsRecordBuilder::GroupPart part = record_.Add(
      {group.diameterIndex, std::string(count), std::string(length)}, marks_ ? mark : "");
  inputs_.Append(JoinedCells(part.input));
  for (const report::Value& value : part.values)
    values_.Append(JoinedCells(report::ValueCells(value)));
}

int BarsReport::WriteRecord() {
  const report::Record head = record_.Head();
  std::string text;
  report::AppendMarkdownTitle(text, head.title);
  report::AppendMarkdownHeader(text, head.inputs.header);
  out_.Write(text);
  const auto writeRows = [this](Spool& spool, bool inputs) {
    std::vector<std::string> cells;
    std::string line;
    // Replay reports a failure as a nonzero result, which stops the record and becomes End's
    // return value. cells and line are reused for every row.
    return spool.Replay([&](std::string_view joined) {
      SplitCells(joined, cells);
      line.clear();
      // cells is moved into InputRow for input rows. That is safe to reuse because SplitCells
      // clears it before filling it for the next row.
      report::AppendMarkdownRow(line, inputs ? record_.InputRow(std::move(cells)) : cells);
      out_.Write(line);
    });
  };
  // An error while writing the input table ends the record before the value table's header.
  if (const int error = writeRows(inputs_, true); error != 0) return error;
  text.clear();
  text += '\n';
  report::AppendMarkdownHeader(text, report::ValueHeader());
  out_.Write(text);
  if (const int error = writeRows(values_, false); error != 0) return error;
  text.clear();
  // The totals and notes come from the record builder and follow the last value row.
  for (const report::Value& total : record_.TotalValues()) {
    report::AppendMarkdownRow(text, report::ValueCells(total));
  }
  for (const std::string& note : record_.Notes()) report::AppendMarkdownNote(text, note);
  out_.Write(text);
  return 0;
}

void WriteSummary(Format format, char separator, bool russian, const DiameterTotals& byDiameter,
                  const rebar::Totals& total, Output& out) {
  // Each diameter's sums by the rule of the whole schedule's.
  const std::size_t groups = total.Count();
  // The report format is refused before any text is built, so nothing is written for it.
  if (format == Format::Report) throw std::invalid_argument("no summary as a report");
  const char shownSeparator = format == Format::Json ? '.' : separator;
  const Headings h = HeadingsFor(russian);
  const Widths w = WidthsFor(h);
  // This is computed for every format but used only by CSV.
  const char delimiter = CsvDelimiter(separator);
  std::string text;
  const auto row = [&](std::string_view first, std::string_view area, std::string_view mass,
                       bool isTotal) {
    switch (format) {
      case Format::Text:
        // The total caption is padded with the opposite flag to the diameters, as AppendTextRow
        // does with leftFirst.
        AppendPadded(text, first, w.diameter, !isTotal);
        text += kGap;
        AppendPadded(text, area, w.area, true);
        text += kGap;
        AppendPadded(text, mass, w.mass, true);
        EndTextLine(text);
        break;
      case Format::Tsv:
        AppendTsvRecord(text, std::array<std::string_view, 3>{first, area, mass});
        break;
      case Format::Csv:
        AppendCsvRecord(text, std::array<std::string_view, 3>{first, area, mass}, delimiter);
        break;
      case Format::Json:
      case Format::Report:
        break;
    }
  };

  // JSON is built here in full; the row lambda writes nothing for it.
  if (format == Format::Json) {
    text += "{\"diameters\": [";
    bool first = true;
    for (std::size_t i = 0; i < byDiameter.size(); ++i) {
      // Diameters with no groups are empty and skipped, so only the diameters in use appear, in
      // bar-table order.
      if (!byDiameter[i]) continue;
      text += first ? "\n  {\"diameter\": " : ",\n  {\"diameter\": ";
      first = false;
      AppendJsonString(text, DiameterText(static_cast<int>(i)));
      text += ", \"area\": ";
      AppendJsonString(text, byDiameter[i]->AreaText(shownSeparator, groups));
      text += ", \"mass\": ";
      AppendJsonString(text, byDiameter[i]->MassText(shownSeparator, groups));
      text += '}';
    }
    // With no diameter written, first is still true and the list closes as "[]".
    text += first ? "], \"total\": {\"area\": " : "\n], \"total\": {\"area\": ";
    AppendJsonString(text, total.AreaText(shownSeparator));
    text += ", \"mass\": ";
    AppendJsonString(text, total.MassText(shownSeparator));
    text += "}}\n";
    out.Write(text);
    return;
  }

  // Text uses the translated headings; TSV and CSV use the fixed field names.
  if (format == Format::Text) {
    row(h.diameter, h.area, h.mass, false);
  } else {
    row(kDiameterName, kAreaName, kMassName, false);
  }
  for (std::size_t i = 0; i < byDiameter.size(); ++i) {
    if (!byDiameter[i]) continue;
    // Every diameter's text is given the schedule's group count, so its sums follow the same rule
    // as the whole schedule's.
    row(DiameterText(static_cast<int>(i)), byDiameter[i]->AreaText(shownSeparator, groups),
        byDiameter[i]->MassText(shownSeparator, groups), false);
  }
  row(format == Format::Text ? h.total : kTotalName, total.AreaText(shownSeparator),
      total.MassText(shownSeparator), true);
  out.Write(text);
}

}  // namespace calc
