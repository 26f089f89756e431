#include "calc/schedule.h"

#include <algorithm>
#include <utility>

#include "calc/formats.h"
#include "rebar/page_fields.h"
#include "report/page_table.h"

namespace calc {
namespace {

constexpr std::string_view kDelimiters = "\t;,";

bool IsBlank(std::string_view text) {
  // A loop rather than find_first_not_of: most fields are not blank, and
  // this answers at their first character.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Lower case of ASCII letters and of the Cyrillic capitals А to Я and Ё,
// which is all the column names and total captions need.
std::string Lowered(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (c == 0xD0 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++i]);
      if (next >= 0x90 && next <= 0x9F) {  // А..П -> а..п
        out += '\xD0';
        out += static_cast<char>(next + 0x20);
      } else if (next >= 0xA0 && next <= 0xAF) {  // Р..Я -> р..я
        out += '\xD1';
        out += static_cast<char>(next - 0x20);
      } else if (next == 0x81) {  // Ё -> ё
        out += "\xD1\x91";
      } else {
        out += static_cast<char>(c);
        out += static_cast<char>(next);
      }
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

struct ColumnName {
  std::string lowered;
  Column column;
};

// Every name a header may give a column, in lower case.
std::vector<ColumnName> MakeColumnNames() {
  std::vector<ColumnName> names{{Lowered(kMarkName), Column::Mark},
                                {Lowered(rebar::kMarkCaption), Column::Mark},
                                {Lowered(rebar::kMarkCaptionEnglish), Column::Mark}};
  const std::array<std::pair<rebar::Column, Column>, 3> numbers{{
      {rebar::kDiameterColumn, Column::Diameter},
      {rebar::kCountColumn, Column::Count},
      {rebar::kLengthColumn, Column::Length},
  }};
  const std::array<std::string_view, 3> written{kDiameterName, kCountName, kLengthName};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const auto [page, column] = numbers[i];
    const numtext::ShownField& field = rebar::kColumns[page];
    // The caption as the page shows it, with its unit as the copied table
    // heads it, without a unit that it ends in ("Длина, мм" -> "Длина"),
    // and in English as the English text table heads it ("Length, mm").
    std::string_view bare = field.caption;
    const std::string suffix = ", " + std::string(field.unit);
    if (!field.unit.empty() && bare.ends_with(suffix)) bare.remove_suffix(suffix.size());
    const std::string withUnit = report::CaptionWithUnit(field);
    for (const std::string_view name :
         {written[i], field.caption, std::string_view(withUnit), bare, field.english}) {
      names.push_back({Lowered(name), column});
    }
  }
  return names;
}

bool IsTotalCaption(std::string_view text) {
  static const std::array<std::string, 3> captions{
      Lowered(kTotalName), Lowered(rebar::kTotalCaption), Lowered(rebar::kTotalCaptionEnglish)};
  const std::string lowered = Lowered(Trimmed(text));
  return std::find(captions.begin(), captions.end(), lowered) != captions.end();
}

}  // namespace

std::optional<Column> ColumnNamed(std::string_view name) {
  static const std::vector<ColumnName> names = MakeColumnNames();
  const std::string lowered = Lowered(Trimmed(name));
  for (const ColumnName& entry : names) {
    if (entry.lowered == lowered) return entry.column;
  }
  return std::nullopt;
}

ScheduleReader::ScheduleReader(ByteSource& source, std::optional<Encoding> encoding)
    : records_(source, encoding) {}

LineProblem ScheduleReader::RecogniseHeader(std::string_view text) {
  bool duplicate = false;
  for (const char delimiter : kDelimiters) {
    if (records_.Split(text, delimiter) != LineProblem::None) continue;
    const std::vector<std::string_view>& fields = records_.Fields();
    Header header;
    header.delimiter = delimiter;
    header.fieldCount = fields.size();
    std::string_view repeated;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      header.names.emplace_back(fields[i]);
      const std::optional<Column> column = ColumnNamed(fields[i]);
      if (!column) continue;
      auto& position = header.position[static_cast<std::size_t>(*column)];
      if (position && repeated.empty()) repeated = fields[i];
      if (!position) position = i;
    }
    if (!header.PositionOf(Column::Diameter) || !header.PositionOf(Column::Count) ||
        !header.PositionOf(Column::Length)) {
      continue;
    }
    if (!repeated.empty()) {
      if (!duplicate) duplicate_ = std::string(repeated);
      duplicate = true;
      continue;
    }
    header.encoding = header_.encoding;
    header.encodingChoice = header_.encodingChoice;
    header.lineEnd = header_.lineEnd;
    header_ = std::move(header);
    return LineProblem::None;
  }
  return duplicate ? LineProblem::DuplicateColumn : LineProblem::HeaderNotRecognised;
}

LineProblem ScheduleReader::ReadHeader() {
  std::string_view line;
  while (records_.NextLine(line)) {
    if (IsBlank(line) || line.front() == '#') continue;
    const std::string_view text = records_.SettleEncoding();
    header_.encoding = records_.encoding();
    header_.encodingChoice = records_.encodingChoice();
    header_.lineEnd = records_.LastLineEnd();
    return problem_ = RecogniseHeader(text);
  }
  problem_ = records_.Problem();
  if (problem_ == LineProblem::ReadFailed) detail_ = static_cast<std::size_t>(records_.ReadError());
  if (problem_ == LineProblem::None) problem_ = LineProblem::NoHeader;
  return problem_;
}

bool ScheduleReader::IsTotalLine() const {
  const std::vector<std::string_view>& fields = records_.Fields();
  if (!IsBlank(fields[*header_.PositionOf(Column::Count)]) ||
      !IsBlank(fields[*header_.PositionOf(Column::Length)])) {
    return false;
  }
  const std::string_view diameter = fields[*header_.PositionOf(Column::Diameter)];
  const auto mark = header_.PositionOf(Column::Mark);
  if (mark && !IsBlank(fields[*mark])) return IsBlank(diameter) && IsTotalCaption(fields[*mark]);
  return IsTotalCaption(diameter);
}

std::optional<std::size_t> ScheduleReader::FieldWithLineBreak() const {
  // In the record's text every line end inside quotes became "\n".
  for (const auto& position : header_.position) {
    if (position && records_.Fields()[*position].find('\n') != std::string_view::npos) {
      return position;
    }
  }
  return std::nullopt;
}

bool ScheduleReader::Next() {
  while (true) {
    if (!records_.NextRecord(header_.delimiter)) return false;
    problem_ = records_.Problem();
    if (problem_ == LineProblem::ReadFailed) {
      detail_ = static_cast<std::size_t>(records_.ReadError());
    }
    if (problem_ != LineProblem::None) return true;
    const std::vector<std::string_view>& fields = records_.Fields();
    if (std::all_of(fields.begin(), fields.end(), IsBlank)) continue;
    if (fields.size() != header_.fieldCount) {
      problem_ = LineProblem::WrongFieldCount;
      detail_ = fields.size();
      return true;
    }
    if (records_.SpansLines()) {
      if (const auto field = FieldWithLineBreak()) {
        problem_ = LineProblem::LineBreakInField;
        detail_ = *field;
        return true;
      }
    }
    if (IsTotalLine()) continue;
    return true;
  }
}

}  // namespace calc
