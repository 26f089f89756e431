/*
 * Turns the concrete page and the bar calculator into Tables of the texts the page shows.
 * ConcreteTable takes its selection rows from ConcreteRecord's inputs and its field texts from a
 * second ConcretePage call. BarsTable works out each group with rebar::WorkOut and sums the totals
 * as it goes.
 */
#include "report/page_table.h"

#include "concrete/class_table.h"
#include "concrete/page.h"
#include "concrete/page_fields.h"
#include "rebar/page_fields.h"

namespace report {

std::string CaptionWithUnit(const numtext::ShownField& field) {
  std::string caption(field.caption);
  // The ends_with test keeps a caption that already carries its unit, such as "Длина, мм", from
  // getting it twice; an empty unit adds nothing.
  if (!field.unit.empty() && !caption.ends_with(field.unit)) {
    caption += ", ";
    caption += field.unit;
  }
  return caption;
}

Table ConcreteTable(int classIndex, int gradeIndex, bool reinforced, char separator) {
  // The record's inputs are the selections as the page shows them.
  const Record record = ConcreteRecord(classIndex, gradeIndex, reinforced, separator);
  Table table;
  for (std::size_t i = 0; i < record.inputs.header.size(); ++i) {
    // The record's inputs hold a single row whose cells line up with the header, so cell i of the
    // front row is the text of caption i; the third cell stays empty because a selection has no
    // unit.
    table.rows.push_back({record.inputs.header[i], record.inputs.rows.front()[i], ""});
  }
  const concrete::PageFields texts =
      concrete::ConcretePage(classIndex, gradeIndex, reinforced, separator).Fields();
  // Every page field, from the characteristics through γc to the design strengths, is written as
  // symbol, shown text and unit, in page order.
  for (std::size_t i = 0; i < concrete::kPageFieldCount; ++i) {
    const numtext::ShownField& f = concrete::kPageFields[i];
    table.rows.push_back({std::string(f.symbol), texts[i], std::string(f.unit)});
  }
  return table;
}

Table BarsTable(std::span<const rebar::GroupInput> groups, char separator) {
  Table table;
  for (const numtext::ShownField& column : rebar::kColumns) {
    table.header.push_back(CaptionWithUnit(column));
  }
  // Totals are added as each group is worked out, so the last row sums the same values the rows
  // above show; with no groups the table still has its header and the total row.
  rebar::Totals totals;
  for (const rebar::GroupInput& in : groups) {
    const rebar::WorkedGroup g = rebar::WorkOut(in, separator);
    totals.Add(g.values);
    table.rows.push_back(
        {g.bar->diameter, g.texts.count, g.texts.length, g.texts.area, g.texts.mass});
  }
  table.rows.push_back({std::string(rebar::kTotalCaption), "", "", totals.AreaText(separator),
                        totals.MassText(separator)});
  return table;
}

}  // namespace report
