// The calculator's record: each group's diameter, count and length, the bar
// table's values for its diameter, its area and mass with the shown texts
// put into their formulas, and the totals as sums of the groups.
#include <algorithm>
#include <stdexcept>

#include "numtext/text_format.h"
#include "rebar/page_fields.h"
#include "report/bars_state.h"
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

// Longest sum written out term by term; a longer one names its first and
// last terms.
constexpr std::size_t kLongestWrittenSum = 5;

std::string Unit(rebar::Column c) { return std::string(kColumns[c].unit); }
std::string Indexed(std::string_view symbol, std::size_t group) {
  return std::string(symbol) + std::to_string(group + 1);
}

// "x1 + x2 + x3", or "x1 + … + x40" for a long sum.
std::string Sum(const std::vector<std::string>& terms) {
  if (terms.size() > kLongestWrittenSum) {
    return terms.front() + std::string(kPlus) + "…" + std::string(kPlus) + terms.back();
  }
  std::string sum;
  for (const std::string& t : terms) sum += (sum.empty() ? "" : std::string(kPlus)) + t;
  return sum;
}

std::string Join(std::initializer_list<std::string> terms) {
  std::string joined;
  for (const std::string& t : terms) joined += (joined.empty() ? "" : std::string(kTimes)) + t;
  return joined;
}

}  // namespace

Record BarsRecord(std::span<const rebar::GroupInput> groups, char separator,
                  std::span<const std::string> marks) {
  if (!marks.empty() && marks.size() != groups.size()) {
    throw std::invalid_argument("one mark for each group, or none");
  }
  const BarsState state = WorkOut(groups, separator);
  const bool withMarks =
      std::any_of(marks.begin(), marks.end(), [](const std::string& m) { return !m.empty(); });

  Record record;
  record.title = rebar::kPageTitle;
  record.subject = kSubject;
  record.inputs.header = {std::string(kGroupCaption)};
  if (withMarks) record.inputs.header.emplace_back(kMarkCaption);
  for (const rebar::Column c :
       {rebar::kDiameterColumn, rebar::kCountColumn, rebar::kLengthColumn}) {
    record.inputs.header.push_back(kColumns[c].Name());
  }

  const std::string d(kColumns[rebar::kDiameterColumn].symbol);
  const std::string n(kColumns[rebar::kCountColumn].symbol);
  const std::string l(kColumns[rebar::kLengthColumn].symbol);
  const std::string as(kColumns[rebar::kAreaColumn].symbol);
  const std::string m(kColumns[rebar::kMassColumn].symbol);
  const std::string toMetres = Constant(rebar::kMillimetresToMetres, separator);
  std::vector<std::string> areaTerms, massTerms, areaTexts, massTexts;
  std::vector<std::string> roundedAreas, roundedMasses;

  for (std::size_t i = 0; i < state.groups.size(); ++i) {
    const GroupState& g = state.groups[i];
    std::vector<std::string> row{std::to_string(i + 1)};
    if (withMarks) row.push_back(marks[i]);
    row.insert(row.end(), {g.bar->diameter, g.count, g.length});
    record.inputs.rows.push_back(std::move(row));

    const std::string a = Indexed("a", i), mi = Indexed("m", i);
    const std::string area = numtext::FormatText(g.bar->area, kBarDataFormat, separator);
    const std::string perMetre =
        numtext::FormatText(g.bar->massPerMetre, kBarDataFormat, separator);
    const std::string diameter = d + " = " + g.bar->diameter + " " + Unit(rebar::kDiameterColumn);
    record.values.push_back({a,
                             "площадь сечения одного стержня, " + diameter,
                             {},
                             {},
                             area,
                             Unit(rebar::kAreaColumn),
                             std::string(kBarTableSource),
                             {}});
    record.values.push_back({mi,
                             "масса одного метра стержня, " + diameter,
                             {},
                             {},
                             perMetre,
                             std::string(kMassPerMetreUnit),
                             std::string(kBarTableSource),
                             {}});
    // The count, the length and the bar's values are the very numbers used,
    // so these substitutions are exact.
    record.values.push_back({Indexed(as, i),
                             "площадь сечения стержней группы",
                             Join({a, Indexed(n, i)}),
                             Join({area, g.count}),
                             g.area,
                             Unit(rebar::kAreaColumn),
                             std::string(kCalculated),
                             {}});
    record.values.push_back({Indexed(m, i),
                             "масса стержней группы",
                             Join({mi, Indexed(n, i), Indexed(l, i), toMetres}),
                             Join({perMetre, g.count, g.length, toMetres}),
                             g.mass,
                             Unit(rebar::kMassColumn),
                             std::string(kCalculated),
                             {}});

    areaTerms.push_back(Indexed(as, i));
    massTerms.push_back(Indexed(m, i));
    areaTexts.push_back(g.area);
    massTexts.push_back(g.mass);
    if (!ShownExactly(g.values.area, g.area, separator)) roundedAreas.push_back(areaTerms.back());
    if (!ShownExactly(g.values.mass, g.mass, separator)) roundedMasses.push_back(massTerms.back());
  }

  record.values.push_back({as, "общая площадь сечения", Sum(areaTerms), Sum(areaTexts),
                           state.totalArea, Unit(rebar::kAreaColumn), std::string(kSumOfGroups),
                           roundedAreas});
  record.values.push_back({m, "общая масса", Sum(massTerms), Sum(massTexts), state.totalMass,
                           Unit(rebar::kMassColumn), std::string(kSumOfGroups), roundedMasses});
  AddRoundingNote(record);
  return record;
}

}  // namespace report
