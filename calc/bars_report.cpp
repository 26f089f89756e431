#include "calc/bars_report.h"

#include <algorithm>
#include <stdexcept>

#include "calc/formats.h"
#include "rebar/page_fields.h"
#include "report/record.h"
#include "report/render.h"

namespace calc {
namespace {

// Headings of the text table: the page's captions in Russian.
struct Headings {
  std::string_view diameter, count, length, area, mass, mark, total;
};

Headings HeadingsFor(bool russian) {
  if (russian) {
    return {rebar::kColumns[rebar::kDiameterColumn].caption,
            rebar::kColumns[rebar::kCountColumn].caption,
            rebar::kColumns[rebar::kLengthColumn].caption,
            rebar::kColumns[rebar::kAreaColumn].caption,
            rebar::kColumns[rebar::kMassColumn].caption,
            report::kMarkCaption,
            "Итого"};
  }
  return {"Diameter", "Count", "Length, mm", "Area, cm2", "Mass, kg", "Mark", "Total"};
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
  return rebar::BarTable::Rows()[static_cast<std::size_t>(index)].diameter;
}

// A count or length for JSON: the text as read with '.' for the separator,
// which a readable number holds at most once.
std::string WithFullStop(std::string_view text, char separator) {
  std::string out(text);
  if (separator != '.') std::replace(out.begin(), out.end(), separator, '.');
  return out;
}

void AppendTextRow(std::string& line, const Widths& w, std::string_view diameter,
                   std::string_view count, std::string_view length, std::string_view area,
                   std::string_view mass, bool leftFirst) {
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
  line.erase(line.find_last_not_of(' ') + 1);
  line += '\n';
}

}  // namespace

BarsReport::BarsReport(Format format, char separator, bool russian, bool marks, Output& out)
    : format_(format), separator_(separator), russian_(russian), marks_(marks), out_(out) {}

std::string BarsReport::Result(float value) const {
  return rebar::ResultText(value, format_ == Format::Json ? '.' : separator_);
}

void BarsReport::Begin() {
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
  if (format_ == Format::Report) {
    groups_.push_back({group.diameterIndex, std::string(count), std::string(length)});
    if (marks_) marksRead_.emplace_back(mark);
    return;
  }
  line_.clear();
  const std::string area = Result(group.values.area);
  const std::string mass = Result(group.values.mass);
  const std::string_view diameter = DiameterText(group.diameterIndex);
  switch (format_) {
    case Format::Text: {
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
      line_ += first_ ? "\n  {\"mark\": " : ",\n  {\"mark\": ";
      AppendJsonString(line_, mark);
      line_ += ", \"diameter\": ";
      AppendJsonString(line_, diameter);
      line_ += ", \"count\": ";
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

void BarsReport::End(const rebar::Totals& totals) {
  if (format_ == Format::Report) {
    // The record forms its totals from the groups by the same functions.
    WriteRecord();
    return;
  }
  line_.clear();
  const std::string area = Result(totals.area);
  const std::string mass = Result(totals.mass);
  switch (format_) {
    case Format::Text: {
      const Headings h = HeadingsFor(russian_);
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
}

void BarsReport::WriteRecord() {
  // The record and its text are as long as the schedule: the groups go once
  // the record is made, the record once it is text, and the text goes out a
  // line at a time, each line whole for the character set's conversion.
  std::string text;
  {
    const std::vector<rebar::GroupInput> groups = std::move(groups_);
    const std::vector<std::string> marks = std::move(marksRead_);
    text = report::Markdown(report::BarsRecord(groups, separator_, marks));
  }
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size() - 1) + 1;
    out_.Write(std::string_view(text).substr(start, end - start));
    start = end;
  }
}

void WriteSummary(Format format, char separator, bool russian, const DiameterTotals& byDiameter,
                  const rebar::Totals& total, Output& out) {
  if (format == Format::Report) throw std::invalid_argument("no summary as a report");
  const char shownSeparator = format == Format::Json ? '.' : separator;
  const Headings h = HeadingsFor(russian);
  const Widths w = WidthsFor(h);
  const char delimiter = CsvDelimiter(separator);
  std::string text;
  const auto row = [&](std::string_view first, std::string_view area, std::string_view mass,
                       bool isTotal) {
    switch (format) {
      case Format::Text:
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

  if (format == Format::Json) {
    text += "{\"diameters\": [";
    bool first = true;
    for (std::size_t i = 0; i < byDiameter.size(); ++i) {
      if (!byDiameter[i]) continue;
      text += first ? "\n  {\"diameter\": " : ",\n  {\"diameter\": ";
      first = false;
      AppendJsonString(text, DiameterText(static_cast<int>(i)));
      text += ", \"area\": ";
      AppendJsonString(text, rebar::ResultText(byDiameter[i]->area, shownSeparator));
      text += ", \"mass\": ";
      AppendJsonString(text, rebar::ResultText(byDiameter[i]->mass, shownSeparator));
      text += '}';
    }
    text += first ? "], \"total\": {\"area\": " : "\n], \"total\": {\"area\": ";
    AppendJsonString(text, rebar::ResultText(total.area, shownSeparator));
    text += ", \"mass\": ";
    AppendJsonString(text, rebar::ResultText(total.mass, shownSeparator));
    text += "}}\n";
    out.Write(text);
    return;
  }

  if (format == Format::Text) {
    row(h.diameter, h.area, h.mass, false);
  } else {
    row(kDiameterName, kAreaName, kMassName, false);
  }
  for (std::size_t i = 0; i < byDiameter.size(); ++i) {
    if (!byDiameter[i]) continue;
    row(DiameterText(static_cast<int>(i)), rebar::ResultText(byDiameter[i]->area, shownSeparator),
        rebar::ResultText(byDiameter[i]->mass, shownSeparator), false);
  }
  row(format == Format::Text ? h.total : kTotalName, rebar::ResultText(total.area, shownSeparator),
      rebar::ResultText(total.mass, shownSeparator), true);
  out.Write(text);
}

}  // namespace calc
