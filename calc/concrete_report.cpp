#include "calc/concrete_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "calc/formats.h"
#include "concrete/class_table.h"
#include "concrete/page.h"
#include "concrete/page_fields.h"
#include "report/record.h"
#include "report/render.h"

namespace calc {
namespace {

// A unit in English letters, for the English text table.
std::string_view EnglishUnit(std::string_view unit) {
  if (unit == "МПа") return "MPa";
  if (unit == "ГПа") return "GPa";
  return unit;
}

// A field's caption in the text table: the window's caption in Russian; in
// English the same with the unit in English letters (γc keeps the window's
// "Yc", which every character set can show).
std::string Caption(const numtext::ShownField& field, bool russian) {
  std::string_view caption = field.caption;
  caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
  if (russian || field.unit.empty()) return std::string(caption);
  std::string english(caption.substr(0, caption.size() - field.unit.size()));
  english += EnglishUnit(field.unit);
  return english;
}

std::string TextTable(const ConcreteState& state, const concrete::PageFields& texts, bool russian) {
  const std::string label =
      concrete::ConcreteClassTable::ClassLabels()[static_cast<std::size_t>(state.classIndex)];
  const std::string grade =
      concrete::ConcreteClassTable::GradeEntries()[static_cast<std::size_t>(state.gradeIndex)];
  std::string out;
  if (russian) {
    out += std::string(concrete::kClassCaption) + ": " + label + '\n';
    out += std::string(concrete::kGradeCaption) + ": " + grade + '\n';
    out += std::string("Железобетон: ") + (state.reinforced ? "да" : "нет") + '\n';
  } else {
    out += "Concrete class: " + label + '\n';
    out += "Workability grade: " + grade + '\n';
    out += std::string("Reinforced: ") + (state.reinforced ? "yes" : "no") + '\n';
  }
  out += '\n';
  std::size_t captionWidth = 0;
  std::size_t textWidth = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    captionWidth = std::max(captionWidth, Width(Caption(concrete::kPageFields[i], russian)));
    textWidth = std::max(textWidth, Width(texts[i]));
  }
  for (std::size_t i = 0; i < texts.size(); ++i) {
    AppendPadded(out, Caption(concrete::kPageFields[i], russian), captionWidth, false);
    out += "  ";
    AppendPadded(out, texts[i], textWidth, true);
    out += '\n';
  }
  return out;
}

}  // namespace

void WriteConcrete(Format format, const ConcreteState& state, char separator, bool russian,
                   Output& out) {
  const char shown = format == Format::Json ? '.' : separator;
  const concrete::PageFields texts =
      concrete::ConcretePage(state.classIndex, state.gradeIndex, state.reinforced, shown).Fields();
  std::string text;
  switch (format) {
    case Format::Text:
      text = TextTable(state, texts, russian);
      break;
    case Format::Tsv:
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& field = concrete::kPageFields[i];
        AppendTsvRecord(text, std::array<std::string_view, 3>{field.symbol, texts[i], field.unit});
      }
      break;
    case Format::Csv: {
      const char delimiter = CsvDelimiter(separator);
      AppendCsvRecord(text, std::array<std::string_view, 3>{"symbol", "text", "unit"}, delimiter);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& field = concrete::kPageFields[i];
        AppendCsvRecord(text, std::array<std::string_view, 3>{field.symbol, texts[i], field.unit},
                        delimiter);
      }
      break;
    }
    case Format::Json: {
      text += "{\"class\": ";
      AppendJsonString(
          text,
          concrete::ConcreteClassTable::ClassLabels()[static_cast<std::size_t>(state.classIndex)]);
      text += ", \"grade\": ";
      AppendJsonString(
          text,
          concrete::ConcreteClassTable::GradeEntries()[static_cast<std::size_t>(state.gradeIndex)]);
      text += state.reinforced ? ", \"reinforced\": true, \"values\": ["
                               : ", \"reinforced\": false, \"values\": [";
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& field = concrete::kPageFields[i];
        text += i == 0 ? "\n  {\"symbol\": " : ",\n  {\"symbol\": ";
        AppendJsonString(text, field.symbol);
        text += ", \"text\": ";
        AppendJsonString(text, texts[i]);
        text += ", \"unit\": ";
        AppendJsonString(text, field.unit);
        text += '}';
      }
      text += "\n]}\n";
      break;
    }
    case Format::Report:
      text = report::Markdown(
          report::ConcreteRecord(state.classIndex, state.gradeIndex, state.reinforced, separator));
      break;
  }
  out.Write(text);
}

}  // namespace calc
