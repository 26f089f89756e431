// The calculator's record: each group's diameter, count and length, the bar
// table's values for its diameter, its area and mass with the numbers used
// put into their formulas, and the totals as sums of the groups.
#include "report/bars_record.h"

#include <algorithm>
#include <stdexcept>

#include "numtext/exactness.h"
#include "numtext/text_format.h"
#include "rebar/page_fields.h"
#include "report/record.h"
#include "report/record_support.h"

namespace report {
namespace {

using rebar::kColumns;

constexpr std::string_view kSubject = "Арматура";
constexpr std::string_view kGroupCaption = "Группа";
constexpr std::string_view kBarTableSource = "сортамент арматуры";
constexpr std::string_view kSumOfGroups = "сумма по группам";
constexpr std::string_view kMassPerMetreUnit = "кг/м";

// The bar table's values are single-precision constants; seven digits give
// back the table's own short texts ("4,909", "0,052", "3,84").
constexpr numtext::TextFormat kBarDataFormat = numtext::TextFormat::General(7);

// Longest sum written out term by term, and most rounded terms a total
// names; a longer sum names its first and last terms.
constexpr std::size_t kLongestWrittenSum = 5;

std::string Unit(rebar::Column c) { return std::string(kColumns[c].unit); }
std::string Symbol(rebar::Column c) { return std::string(kColumns[c].symbol); }
// The symbol with the 1-based group number appended: Indexed("As", 3) -> "As3".
std::string Indexed(std::string_view symbol, std::size_t group) {
  return std::string(symbol) + std::to_string(group);
}

// Terms joined by kTimes with none before the first: for group 2, Join({a, n}) gives "a2", kTimes,
// "n2".
std::string Join(std::initializer_list<std::string> terms) {
  std::string joined;
  for (const std::string& t : terms) joined += (joined.empty() ? "" : std::string(kTimes)) + t;
  return joined;
}

// "x1 + x2 + x3", or "x1 + … + x40" for a long sum.
std::string Sum(const std::vector<std::string>& first, const std::string& last, std::size_t count) {
  // Only count decides the form. Terms keeps at most kLongestWrittenSum terms in `first` and the
  // latest one in `last`, so for 40 groups this writes the first term, an ellipsis and the 40th.
  if (count > kLongestWrittenSum) {
    return first.front() + std::string(kPlus) + "…" + std::string(kPlus) + last;
  }
  // Up to kLongestWrittenSum groups, `first` holds every term and `last` repeats its final one, so
  // `last` is not needed here.
  std::string sum;
  for (const std::string& t : first) sum += (sum.empty() ? "" : std::string(kPlus)) + t;
  return sum;
}

}  // namespace

// Keeps the first kLongestWrittenSum terms and always the latest: after 7 groups, symbols and
// texts hold groups 1 to 5 and lastSymbol holds group 7. Rounded terms past the first five are
// only counted in moreRounded.
void BarsRecordBuilder::Terms::Add(std::string symbol, std::string text, bool isRounded) {
  if (isRounded) {
    if (rounded.size() < kLongestWrittenSum) {
      rounded.push_back(symbol);
    } else {
      ++moreRounded;
    }
  }
  if (symbols.size() < kLongestWrittenSum) {
    symbols.push_back(symbol);
    texts.push_back(text);
  }
  lastSymbol = std::move(symbol);
  lastText = std::move(text);
}

BarsRecordBuilder::GroupPart BarsRecordBuilder::Add(const rebar::GroupInput& group,
                                                    std::string_view mark) {
  // A bad diameter index throws here, before totals_ and the terms change, so a refused group
  // leaves the builder as it was.
  const rebar::WorkedGroup g = rebar::WorkOut(group, separator_);
  totals_.Add(g.values);
  // The group's number is the count after adding it, so groups are numbered 1, 2, … in the order
  // of the calls.
  const std::size_t number = totals_.Count();
  anyMark_ = anyMark_ || !mark.empty();

  GroupPart part;
  // The mark sits at index 1 of the row; InputRow removes it when no group has a mark.
  part.input = {std::to_string(number), std::string(mark), g.bar->diameter, g.texts.count,
                g.texts.length};

  const std::string a = Indexed("a", number);
  const std::string m = Indexed("m", number);
  const std::string as = Indexed(Symbol(rebar::kAreaColumn), number);
  const std::string mass = Indexed(Symbol(rebar::kMassColumn), number);
  const std::string n = Indexed(Symbol(rebar::kCountColumn), number);
  const std::string l = Indexed(Symbol(rebar::kLengthColumn), number);
  const std::string area = numtext::FormatText(g.bar->area, kBarDataFormat, separator_);
  const std::string perMetre = numtext::FormatText(g.bar->massPerMetre, kBarDataFormat, separator_);
  // The count and length are written from the floats actually used, not from the field texts, so
  // the substitution shows the numbers the products were formed from.
  const std::string count = numtext::SingleText(g.count, separator_);
  const std::string length = numtext::SingleText(g.length, separator_);
  const std::string toMetres = Constant(rebar::kMillimetresToMetres, separator_);
  const std::string diameter =
      Symbol(rebar::kDiameterColumn) + " = " + g.bar->diameter + " " + Unit(rebar::kDiameterColumn);
  const std::string calculated(kCalculated);
  const std::string tableSource(kBarTableSource);

  // The count, the length and the bar's values are the very numbers used,
  // so these substitutions are exact; a result is rounded where it is not
  // the product of the texts put in.
  part.values = {
      Value{a,
            "площадь сечения одного стержня, " + diameter,
            {},
            {},
            area,
            Unit(rebar::kAreaColumn),
            tableSource,
            {}},
      Value{m,
            "масса одного метра стержня, " + diameter,
            {},
            {},
            perMetre,
            std::string(kMassPerMetreUnit),
            tableSource,
            {}},
      Value{as,
            "площадь сечения стержней группы",
            Join({a, n}),
            Join({area, count}),
            g.texts.area,
            Unit(rebar::kAreaColumn),
            calculated,
            {}},
      Value{mass,
            "масса стержней группы",
            Join({m, n, l, toMetres}),
            Join({perMetre, count, length, toMetres}),
            g.texts.mass,
            Unit(rebar::kMassColumn),
            calculated,
            {}},
  };
  const std::array<std::string_view, 2> areaFactors{area, count};
  const std::array<std::string_view, 4> massFactors{perMetre, count, length, toMetres};
  // A group's result counts as rounded when its shown text is not the exact product of the factor
  // texts put into its formula.
  areas_.Add(as, g.texts.area, !numtext::IsExactProduct(areaFactors, g.texts.area, separator_));
  masses_.Add(mass, g.texts.mass, !numtext::IsExactProduct(massFactors, g.texts.mass, separator_));
  return part;
}

Record BarsRecordBuilder::Head() const {
  Record record;
  record.title = rebar::kPageTitle;
  record.subject = kSubject;
  record.inputs.header = {std::string(kGroupCaption)};
  // The mark column appears only when some group added so far had a mark, so Head must come after
  // the last Add.
  if (anyMark_) record.inputs.header.emplace_back(rebar::kMarkCaption);
  for (const rebar::Column c :
       {rebar::kDiameterColumn, rebar::kCountColumn, rebar::kLengthColumn}) {
    record.inputs.header.push_back(kColumns[c].Name());
  }
  return record;
}

std::vector<std::string> BarsRecordBuilder::InputRow(std::vector<std::string> input) const {
  // Drops the mark at index 1 so the row matches a header made without the mark column; the same
  // anyMark_ must decide both.
  if (!anyMark_) input.erase(input.begin() + 1);
  return input;
}

std::array<Value, 2> BarsRecordBuilder::TotalValues() const {
  const std::size_t count = totals_.Count();
  const auto total = [&](const Terms& terms, std::string symbol, std::string description,
                         std::string result, rebar::Column unit) {
    // With no groups there is no sum to write: the total has no formula, and its result is the
    // text of the empty totals.
    if (count == 0) {
      return Value{std::move(symbol), std::move(description),    {}, {}, std::move(result),
                   Unit(unit),        std::string(kSumOfGroups), {}};
    }
    // The formula and its substitution follow Sum's rule, and the rounded terms named go with
    // them, up to kLongestWrittenSum of them.
    return Value{std::move(symbol),
                 std::move(description),
                 Sum(terms.symbols, terms.lastSymbol, count),
                 Sum(terms.texts, terms.lastText, count),
                 std::move(result),
                 Unit(unit),
                 std::string(kSumOfGroups),
                 terms.rounded};
  };
  return {total(areas_, Symbol(rebar::kAreaColumn), "общая площадь сечения",
                totals_.AreaText(separator_), rebar::kAreaColumn),
          total(masses_, Symbol(rebar::kMassColumn), "общая масса", totals_.MassText(separator_),
                rebar::kMassColumn)};
}

std::vector<std::string> BarsRecordBuilder::Notes() const {
  const std::array<Value, 2> totals = TotalValues();
  std::vector<std::string> notes;
  // Passes the totals with the number of rounded terms, of areas and masses together, that the
  // totals do not name; no note is added when RoundingNote gives none.
  if (auto note = RoundingNote(totals, areas_.moreRounded + masses_.moreRounded)) {
    notes.push_back(std::move(*note));
  }
  return notes;
}

Record BarsRecord(std::span<const rebar::GroupInput> groups, char separator,
                  std::span<const std::string> marks) {
  // Marks are all or nothing. An empty span gives every group an empty mark, and any size other
  // than the group count throws before a group is worked out.
  if (!marks.empty() && marks.size() != groups.size()) {
    throw std::invalid_argument("one mark for each group, or none");
  }
  BarsRecordBuilder builder(separator);
  std::vector<std::vector<std::string>> inputs;
  std::vector<Value> values;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    BarsRecordBuilder::GroupPart part =
        builder.Add(groups[i], marks.empty() ? std::string_view() : marks[i]);
    inputs.push_back(std::move(part.input));
    values.insert(values.end(), std::make_move_iterator(part.values.begin()),
                  std::make_move_iterator(part.values.end()));
  }
  // Head and InputRow read whether any group had a mark, so they run only after every group has
  // been added.
  Record record = builder.Head();
  for (auto& input : inputs) record.inputs.rows.push_back(builder.InputRow(std::move(input)));
  record.values = std::move(values);
  // Each group gave four values (its a, m, As and M); the two totals follow all of them.
  for (Value& total : builder.TotalValues()) record.values.push_back(std::move(total));
  record.notes = builder.Notes();
  return record;
}

}  // namespace report
