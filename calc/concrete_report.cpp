/*
 * Writes the concrete command's result in one of the formats. WriteConcrete has
 * concrete::ConcretePage make the field texts once, with the user's decimal separator, or '.' for
 * JSON. Each format then lays those texts out, taking symbol, unit and caption from
 * concrete::kPageFields at the same index. The report format instead renders the calculation
 * record as Markdown. The output is built in one string and written with a single Output::Write.
 */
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

// A field's caption in the text table: the window's caption without its
// leading space in Russian, the English one otherwise (γc keeps the
// window's "Yc", which every character set can show).
std::string_view Caption(const numtext::ShownField& field, bool russian) {
  if (!russian) return field.english;
  std::string_view caption = field.caption;
  // When the caption is empty or all spaces, find_first_not_of gives npos, so the min clamps to
  // the size and leaves an empty view.
  caption.remove_prefix(std::min(caption.find_first_not_of(' '), caption.size()));
  return caption;
}

// "Железобетон" from the box's "железобетон": a caption starts a line here.
std::string Capitalised(std::string_view caption) {
  std::string text(caption);
  // Only a leading "ж" is replaced, over its byte length, so the whole letter goes; other captions
  // are unchanged.
  if (text.starts_with("ж")) text.replace(0, std::string_view("ж").size(), "Ж");
  return text;
}

std::string TextTable(const ConcreteState& state, const concrete::PageFields& texts, bool russian) {
  // classIndex and gradeIndex index the tables directly, so the state must hold indices within
  // them.
  const std::string label =
      concrete::ConcreteClassTable::ClassLabels()[static_cast<std::size_t>(state.classIndex)];
  const std::string grade =
      concrete::ConcreteClassTable::GradeEntries()[static_cast<std::size_t>(state.gradeIndex)];
  std::string out;
  const auto line = [&out](std::string_view caption, std::string_view text) {
    out.append(caption);
    out += ": ";
    out.append(text);
    out += '\n';
  };
  if (russian) {
    line(concrete::kClassCaption, label);
    line(concrete::kGradeCaption, grade);
    line(Capitalised(concrete::kReinforcedCaption),
         state.reinforced ? concrete::kYes : concrete::kNo);
  } else {
    line(concrete::kClassCaptionEnglish, label);
    line(concrete::kGradeCaptionEnglish, grade);
    line(concrete::kReinforcedCaptionEnglish,
         state.reinforced ? concrete::kYesEnglish : concrete::kNoEnglish);
  }
  // A blank line separates the class, grade and reinforcement header from the field table.
  out += '\n';
  // First pass finds the widest caption and text; the second pads every row to them so the columns
  // line up.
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
  // JSON always uses '.' for numbers; the other formats use the user's separator.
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
        // TSV has no heading row, unlike CSV.
        AppendTsvRecord(text, std::array<std::string_view, 3>{field.symbol, texts[i], field.unit});
      }
      break;
    case Format::Csv: {
      // The field delimiter follows the decimal separator through CsvDelimiter, for the heading
      // and every row alike.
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
      // Reinforcement is a JSON boolean, not a string.
      text += state.reinforced ? ", \"reinforced\": true, \"values\": ["
                               : ", \"reinforced\": false, \"values\": [";
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& field = concrete::kPageFields[i];
        // Only the first value has no leading comma; each value stands on its own line.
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
      // The report is built from the state alone; the texts made above are not used here.
      text = report::Markdown(
          report::ConcreteRecord(state.classIndex, state.gradeIndex, state.reinforced, separator));
      break;
  }
  out.Write(text);
}

}  // namespace calc
