// The record and the page tables as texts: tab-separated and HTML tables for
// the clipboard, Markdown for the command line, HTML for the printed report.
#include <gtest/gtest.h>

#include <string>

#include "report/page_table.h"
#include "report/record.h"
#include "report/render.h"

namespace {

using report::Table;

// Substring check, used where only part of a rendered document is pinned down.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(TsvTest, HeaderRowsTabsAndLineEnds) {
  // Tsv writes the header as the first line only when it has cells, then one line per row. Cells
  // are joined by tabs as they are, so the comma in "2,5" is not quoted and an empty first cell
  // leaves a leading tab.
  EXPECT_EQ(report::Tsv({{"a", "b"}, {{"1", "2,5"}, {"", "x"}}}), "a\tb\n1\t2,5\n\tx\n");
  EXPECT_EQ(report::Tsv({{}, {{"fck", "25", "МПа"}}}), "fck\t25\tМПа\n");
}

// Which cells carry a locale-free number for a spreadsheet, and which are
// left as the text they show.
struct CellCase {
  // text is the cell as shown, separator is the decimal separator in use, and cell is the exact
  // expected td markup.
  const char* name;
  const char* text;
  char separator;
  const char* cell;
};

void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class HtmlCellTest : public testing::TestWithParam<CellCase> {};

// A one-cell table with no header; the cell must fill its tr alone, so nothing else may be added
// inside the row.
TEST_P(HtmlCellTest, NumbersCarryTheirValue) {
  const CellCase& c = GetParam();
  const std::string html = report::HtmlTable({{}, {{c.text}}}, c.separator);
  EXPECT_TRUE(Contains(html, std::string("<tr>") + c.cell + "</tr>")) << html;
}

// A cell is a number only when it reads as one with the separator in use. Then sdval gives the
// same digits with a full stop, as "1,5E-5" becomes "1.5E-5", and the shown text stays. A plus
// sign, spaces, "1e", "5," or the other separator keep the cell as escaped text.
INSTANTIATE_TEST_SUITE_P(
    Cells, HtmlCellTest,
    testing::Values(
        CellCase{"CommaDecimal", "4,909", ',',
                 R"(<td sdval="4.909" sdnum="1033;0;General">4,909</td>)"},
        CellCase{"PointDecimal", "36.30", '.',
                 R"(<td sdval="36.30" sdnum="1033;0;General">36.30</td>)"},
        CellCase{"Whole", "1000", ',', R"(<td sdval="1000" sdnum="1033;0;General">1000</td>)"},
        CellCase{"Exponent", "1E7", ',', R"(<td sdval="1E7" sdnum="1033;0;General">1E7</td>)"},
        CellCase{"NegativeExponent", "1,5E-5", ',',
                 R"(<td sdval="1.5E-5" sdnum="1033;0;General">1,5E-5</td>)"},
        CellCase{"OtherSeparatorIsText", "1.5", ',', "<td>1.5</td>"},
        CellCase{"NoModulusIsText", "-", ',', "<td>-</td>"},
        CellCase{"ClassLabelIsText", "C25/30", ',', "<td>C25/30</td>"},
        CellCase{"TypedPlusIsLeftToTheSheet", "+3", ',', "<td>+3</td>"},
        CellCase{"TypedSpacesAreLeftToTheSheet", " 007 ", ',', "<td> 007 </td>"},
        CellCase{"BareExponentIsLeftToTheSheet", "1e", ',', "<td>1e</td>"},
        CellCase{"TrailingSeparatorIsLeftToTheSheet", "5,", ',', "<td>5,</td>"},
        CellCase{"MarkupIsEscaped", "<b>&\"", ',', "<td>&lt;b&gt;&amp;&quot;</td>"}),
    testing::PrintToStringParamName());

// The output is a whole HTML page declaring UTF-8, and header cells are th; the comma in the
// header text does not make it a number.
TEST(HtmlTableTest, DocumentWithCharsetAndHeader) {
  const std::string html = report::HtmlTable({{"Площадь, см2"}, {{"4,909"}}}, ',');
  EXPECT_TRUE(html.starts_with("<html><head><meta charset=\"utf-8\">")) << html;
  EXPECT_TRUE(Contains(html, "<tr><th>Площадь, см2</th></tr>")) << html;
}

TEST(MarkdownTest, ConcreteRecordWithRoundedSubstitution) {
  // Class 10 is C55/67, where γc is rounded. The Markdown has a heading from the title, the inputs
  // table and a seven-column value table, with empty formula and substitution cells for table
  // characteristics.
  const std::string md = report::Markdown(report::ConcreteRecord(10, 2, true, ','));
  EXPECT_TRUE(
      md.starts_with("# Характеристики бетона\n\n"
                     "| Класс бетона | Марка по удобоукладываемости | железобетон |\n"
                     "| --- | --- | --- |\n"
                     "| C55/67 | П1, П2 | да |\n\n"
                     "| Обозначение | Описание | Формула | Подстановка | Значение | "
                     "Ед. изм. | Источник |\n"
                     "| --- | --- | --- | --- | --- | --- | --- |\n"
                     "| fck | нормативное сопротивление бетона осевому сжатию |  |  | 55 | "
                     "МПа | СНБ 5.03.01, табл. 6.1, 6.2 |\n"))
      << md;
  // Formulas and substitutions come out with the record's comma separator, and γc has an empty
  // unit cell.
  EXPECT_TRUE(Contains(md,
                       "| γc | коэффициент безопасности по бетону | 1,5 / (1,1 − 0,002 · fck) "
                       "| 1,5 / (1,1 − 0,002 · 55) | 1,52 |  | железобетонные конструкции, "
                       "C55/67 – C90/105 |\n"))
      << md;
  // The rounded mark is escaped as \* so Markdown shows it literally, and computed values cite
  // "расчёт" as their source.
  EXPECT_TRUE(Contains(md,
                       "| fcd | расчетное сопротивление бетона сжатию | fck / γc | "
                       "55 / 1,52 \\* | 36,30 | МПа | расчёт |\n"))
      << md;
  // The note follows the table as a paragraph, its mark escaped.
  EXPECT_TRUE(Contains(md, "|\n\n\\* Подставлены значения")) << md;
}

// A bars record with one group and a name holding |, _ and *. Each is backslash-escaped, so the
// cell neither splits the row nor turns into emphasis.
TEST(MarkdownTest, CellsCannotBreakTheTable) {
  std::vector<rebar::GroupInput> groups{{12, "1", "1000"}};
  const std::string md =
      report::Markdown(report::BarsRecord(groups, '.', std::vector<std::string>{"a|b_*"}));
  EXPECT_TRUE(Contains(md, "| 1 | a\\|b\\_\\* | 25 | 1 | 1000 |\n")) << md;
}

// Program name and time are passed in as texts and shown joined by a middle dot. In HTML the mark
// stays a plain "*", and the note becomes a paragraph after the table.
TEST(ReportHtmlTest, ProgramTimeTitleAndTables) {
  const std::string html =
      report::ReportHtml(report::ConcreteRecord(10, 2, true, ','), "Лорит 1.0", "01.02.2025 10:30");
  EXPECT_TRUE(Contains(html, "Лорит 1.0 · 01.02.2025 10:30")) << html;
  EXPECT_TRUE(Contains(html, "<h1>Характеристики бетона</h1>")) << html;
  EXPECT_TRUE(Contains(html,
                       "<tr><td>fcd</td><td>расчетное сопротивление бетона сжатию</td>"
                       "<td>fck / γc</td><td>55 / 1,52 *</td><td>36,30</td><td>МПа</td>"
                       "<td>расчёт</td></tr>"))
      << html;
  EXPECT_TRUE(Contains(html, "<p>* Подставлены значения")) << html;
}

}  // namespace
