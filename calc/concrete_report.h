// What the concrete command writes: the concrete page's ten texts for a
// class, a grade and the reinforced box, in one of the output formats.
#pragma once

#include "calc/command_line.h"
#include "calc/output.h"
#include "concrete/page_fields.h"

namespace calc {

// The page's state as the window holds it.
struct ConcreteState {
  int classIndex = 0;
  int gradeIndex = concrete::kDefaultGradeIndex;  // as the window starts
  bool reinforced = true;
};

// Writes the page's texts (concrete::ConcretePage) in page order:
//   text: the class, grade and box with their captions, then each field's
//     caption and text, aligned, headings in the user's language;
//   tsv:  ten lines "symbol<TAB>text<TAB>unit";
//   csv:  "symbol,text,unit" and the ten fields, RFC 4180 (CsvDelimiter);
//   json: {"class", "grade", "reinforced", "values": [{"symbol", "text",
//     "unit"}, ...]} with '.' for the separator;
//   report: the page's calculation record (report::ConcreteRecord) in
//     Markdown, as the window's printed report holds it.
// The state must name a class and a grade of the table.
//   tsv, C25/30 "П1, П2" reinforced, ',' -> "fck\t25\tМПа\n" ... "fctd\t1,20\tМПа\n"
void WriteConcrete(Format format, const ConcreteState& state, char separator, bool russian,
                   Output& out);

}  // namespace calc
