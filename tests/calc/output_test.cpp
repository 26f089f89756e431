// What lorit-calc writes for each command and format, run whole on strings:
// the concrete page and bar groups in text, tsv, csv and json, the summary,
// the help and the version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/version.h"
#include "run_fixture.h"

namespace {

using calc::kExitSuccess;
using calc_testing::kEnglish;
using calc_testing::kRussian;
using calc_testing::Result;
using calc_testing::RunCalc;

// ---------------------------------------------------------------- concrete

TEST(ConcreteRunTest, TsvIsTenLinesOfSymbolTextUnit) {
  // C55/67, grade "П1, П2", reinforced: the page's texts under a comma.
  const Result r = RunCalc({"concrete", "C55/67", "--format", "tsv"}, kRussian);
  // Each run gives an exit status and the stdout and stderr texts as strings; a good run leaves
  // stderr empty.
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  // Unlike the csv output below, the concrete tsv has no header row. The Russian user's comma
  // shows in the numbers, and γc has an empty unit field after its tab.
  EXPECT_EQ(r.out,
            "fck\t55\tМПа\n"
            "fctk,0.05\t2,9\tМПа\n"
            "fctk,0.95\t5,3\tМПа\n"
            "fcG,cube\t67\tМПа\n"
            "fcm\t63\tМПа\n"
            "fctm\t4,2\tМПа\n"
            "Ecm\t42\tГПа\n"
            "γc\t1,52\t\n"
            "fcd\t36,30\tМПа\n"
            "fctd\t1,91\tМПа\n");
}

TEST(ConcreteRunTest, CsvQuotesFieldsHoldingTheDelimiter) {
  const Result r = RunCalc({"concrete", "C8/10", "Ж1", "--plain", "--format", "csv"});
  EXPECT_EQ(r.status, kExitSuccess);
  // The csv output starts with a header row and ends every line with CR LF. Fields holding the
  // comma are quoted. Under --plain, 8 / 1.8 gives fcd 4.44 and 0.85 / 1.8 gives fctd 0.47.
  EXPECT_EQ(r.out,
            "symbol,text,unit\r\n"
            "fck,8,МПа\r\n"
            "\"fctk,0.05\",0.85,МПа\r\n"
            "\"fctk,0.95\",1.55,МПа\r\n"
            "\"fcG,cube\",10,МПа\r\n"
            "fcm,16,МПа\r\n"
            "fctm,1.2,МПа\r\n"
            "Ecm,-,ГПа\r\n"
            "γc,1.8,\r\n"
            "fcd,4.44,МПа\r\n"
            "fctd,0.47,МПа\r\n");
  // Under a comma the fields are separated by semicolons and need no quotes.
  const Result comma = RunCalc({"concrete", "C8/10", "--format=csv", "--separator=,"});
  // rfind(prefix, 0) == 0 checks only how the output starts. The numbers switch to the comma as
  // well, as in "0,85".
  EXPECT_EQ(comma.out.rfind("symbol;text;unit\r\nfck;8;МПа\r\nfctk,0.05;0,85;МПа\r\n", 0), 0u);
}

TEST(ConcreteRunTest, JsonNamesTheStateAndUsesFullStops) {
  // C80/95 reinforced: the safety factor 1.5 / 0.94 is shown as 1.6, not 1.60.
  const Result r = RunCalc({"concrete", "С80/95", "РК2", "--format", "json"}, kRussian);
  EXPECT_EQ(r.status, kExitSuccess);
  // The shown γc is rounded, but fcd is worked from the unrounded factor. 80 / (1.5 / 0.94) =
  // 50.13, not 80 / 1.6 = 50.00, and fctd is 3.4 / 1.596 = 2.13. The given grade comes back as the
  // range that holds it.
  EXPECT_EQ(
      r.out,
      "{\"class\": \"C80/95\", \"grade\": \"РК1 - РК6\", \"reinforced\": true, \"values\": [\n"
      "  {\"symbol\": \"fck\", \"text\": \"80\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctk,0.05\", \"text\": \"3.4\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctk,0.95\", \"text\": \"6.3\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fcG,cube\", \"text\": \"95\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fcm\", \"text\": \"88\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctm\", \"text\": \"4.8\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"Ecm\", \"text\": \"-\", \"unit\": \"ГПа\"},\n"
      "  {\"symbol\": \"γc\", \"text\": \"1.6\", \"unit\": \"\"},\n"
      "  {\"symbol\": \"fcd\", \"text\": \"50.13\", \"unit\": \"МПа\"},\n"
      "  {\"symbol\": \"fctd\", \"text\": \"2.13\", \"unit\": \"МПа\"}\n"
      "]}\n");
}

TEST(ConcreteRunTest, TextTableInTheUsersLanguage) {
  // With no environment given, the labels come out in English. The values are right-aligned to one
  // column.
  EXPECT_EQ(RunCalc({"concrete", "C12/15"}).out,
            "Concrete class: C12/15\n"
            "Workability grade: П1, П2\n"
            "Reinforced: yes\n"
            "\n"
            "fck, MPa          12\n"
            "fctk,0.05, MPa   1.1\n"
            "fctk,0.95, MPa     2\n"
            "fcG,cube, MPa     15\n"
            "fcm, MPa          20\n"
            "fctm, MPa        1.6\n"
            "Ecm, GPa          27\n"
            "Yc               1.5\n"
            "fcd, MPa        8.00\n"
            "fctd, MPa       0.73\n");
  // --plain turns reinforcement off and raises γc from 1.5 to 1.8. So fcd falls from 12 / 1.5 =
  // 8.00 to 12 / 1.8 = 6.67, and fctd falls from 0.73 to 0.61.
  EXPECT_EQ(RunCalc({"concrete", "C12/15", "--plain"}, kRussian).out,
            "Класс бетона: C12/15\n"
            "Марка по удобоукладываемости: П1, П2\n"
            "Железобетон: нет\n"
            "\n"
            "fck, МПа          12\n"
            "fctk,0.05, МПа   1,1\n"
            "fctk,0.95, МПа     2\n"
            "fcG,cube, МПа     15\n"
            "fcm, МПа          20\n"
            "fctm, МПа        1,6\n"
            "Ecm, ГПа          27\n"
            "Yc               1,8\n"
            "fcd, МПа        6,67\n"
            "fctd, МПа       0,61\n");
}

// ---------------------------------------------------------------- bars

TEST(BarsRunTest, TsvGroupsAndTotal) {
  // One bar of 25 mm, 1000 mm: 4.909 cm2 and 3.840 kg; one of 3 mm: 0.071
  // and 0.052; ten of 12 mm, 6000 mm: 11.310 and 53.280.
  const Result r = RunCalc({"bars", "25:1:1000", "3:1:1000", "12:10:6000", "--format", "tsv"});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.err, "");
  // The group rows leave the mark empty. The total row leaves the diameter, count and length empty
  // and sums the columns: 4.909 + 0.071 + 11.310 = 16.290 and 3.840 + 0.052 + 53.280 = 57.172.
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\t25\t1\t1000\t4.909\t3.840\n"
            "\t3\t1\t1000\t0.071\t0.052\n"
            "\t12\t10\t6000\t11.310\t53.280\n"
            "total\t\t\t\t16.290\t57.172\n");
}

TEST(BarsRunTest, CountsAndLengthsAsRead) {
  // The page reads " 007 " as 7 and "2,5" as 2.5 under a comma, and keeps
  // the texts as typed.
  const Result r = RunCalc({"bars", "12: 007 :1000", "25:2,5:1e3", "--format", "tsv"}, kRussian);
  EXPECT_EQ(r.status, kExitSuccess);
  // The count and length fields are echoed exactly as typed, spaces and exponent included. Only
  // area and mass are computed: 7,917 + 12,273 = 20,190.
  EXPECT_EQ(r.out,
            "mark\tdiameter\tcount\tlength\tarea\tmass\n"
            "\t12\t 007 \t1000\t7,917\t6,216\n"
            "\t25\t2,5\t1e3\t12,273\t9,600\n"
            "total\t\t\t\t20,190\t15,816\n");
}

TEST(BarsRunTest, CsvUnderACommaUsesSemicolonsAndQuotesMarks) {
  // The header is in Russian, yet the output header is in English. The mark "К;1" holds the
  // delimiter, so it stays quoted on the way out.
  const std::string schedule = "Марка;Диаметр;Кол-во;Длина, мм\n\"К;1\";25;2,5;1000\n";
  const Result r =
      RunCalc({"bars", "--file", "s.csv", "--format", "csv"}, kRussian, {}, {{"s.csv", schedule}});
  EXPECT_EQ(r.status, kExitSuccess);
  EXPECT_EQ(r.out,
            "mark;diameter;count;length;area;mass\r\n"
            "\"К;1\";25;2,5;1000;12,273;9,600\r\n"
            "total;;;;12,273;9,600\r\n");
}

// What tsv and csv write reads back as the same schedule: marks that hold
// a quote or start with '#' are quoted, and the total line is not a group.
TEST(BarsRunTest, TsvAndCsvOutputReadsBack) {
  // The marks hold a leading '#' and embedded quotes, which the output has to quote again for the
  // reader to get them back.
  const std::string schedule =
      "mark;diameter;count;length\n\"#q\";25;10;6000\n\"a\"\"b\";12;1;1000\n\"\"\"c\";3;1;1\n";
  for (const char* format : {"tsv", "csv"}) {
    for (const calc::Environment& user : {kEnglish, kRussian}) {
      const Result first =
          RunCalc({"bars", "--file", "s", "--format", format}, user, {}, {{"s", schedule}});
      // ASSERT stops the test here, so the second run never reads a failed first output.
      ASSERT_EQ(first.status, kExitSuccess) << format << first.err;
      const Result again =
          RunCalc({"bars", "--file", "s", "--format", format}, user, {}, {{"s", first.out}});
      EXPECT_EQ(again.status, kExitSuccess) << format << again.err;
      // Identical output also shows that the total line was not read back as a group, since a
      // group read from it would add a row and change the totals.
      EXPECT_EQ(again.out, first.out) << format;
    }
  }
  // The 3 mm bar 1 mm long rounds to a mass of 0.000. The totals are 49.090 + 1.131 + 0.071 =
  // 50.292 and 230.400 + 0.888 + 0 = 231.288.
  EXPECT_EQ(
      RunCalc({"bars", "--file", "s", "--format", "tsv"}, kEnglish, {}, {{"s", schedule}}).out,
      "mark\tdiameter\tcount\tlength\tarea\tmass\n"
      "\"#q\"\t25\t10\t6000\t49.090\t230.400\n"
      "\"a\"\"b\"\t12\t1\t1000\t1.131\t0.888\n"
      "\"\"\"c\"\t3\t1\t1\t0.071\t0.000\n"
      "total\t\t\t\t50.292\t231.288\n");
}

TEST(BarsRunTest, JsonTakesFullStopsForEveryNumber) {
  // "--file -" reads the third argument as standard input. This schedule is tab-separated, and its
  // mark is quoted with doubled quotes.
  const Result r = RunCalc({"bars", "--file", "-", "--format", "json"}, kRussian,
                           "mark\tdiameter\tcount\tlength\n\"say \"\"hi\"\"\"\t25\t2,5\t1000\n");
  EXPECT_EQ(r.status, kExitSuccess);
  // The JSON escapes the quotes in the mark. It writes the count "2,5" as "2.5" even for the
  // Russian user.
  EXPECT_EQ(r.out,
            "{\"groups\": [\n"
            "  {\"mark\": \"say \\\"hi\\\"\", \"diameter\": \"25\", \"count\": \"2.5\", "
            "\"length\": \"1000\", \"area\": \"12.273\", \"mass\": \"9.600\"}\n"
            "], \"total\": {\"area\": \"12.273\", \"mass\": \"9.600\"}}\n");
}

TEST(BarsRunTest, EmptyScheduleHasZeroTotals) {
  // A header with no rows gives an empty group list, but totals of 0.000 are still written.
  EXPECT_EQ(
      RunCalc({"bars", "--file", "-", "--format", "json"}, kEnglish, "diameter,count,length\n").out,
      "{\"groups\": [], \"total\": {\"area\": \"0.000\", \"mass\": \"0.000\"}}\n");
  EXPECT_EQ(
      RunCalc({"bars", "--file", "-", "--format", "tsv"}, kEnglish, "diameter,count,length\n").out,
      "mark\tdiameter\tcount\tlength\tarea\tmass\ntotal\t\t\t\t0.000\t0.000\n");
}

TEST(BarsRunTest, TextTableWithMarksLast) {
  const std::string schedule = "mark;diameter;count;length\nK-1;12;10;6000\n;25;2.5;1000\n";
  // The mark comes last. An empty mark leaves nothing after the mass column, and the total row
  // fills only area and mass: 11.310 + 12.273 = 23.583.
  EXPECT_EQ(RunCalc({"bars", "--file", "s"}, kEnglish, {}, {{"s", schedule}}).out,
            "Diameter   Count  Length, mm     Area, cm2      Mass, kg  Mark\n"
            "      12      10        6000        11.310        53.280  K-1\n"
            "      25     2.5        1000        12.273         9.600\n"
            "Total                               23.583        62.880\n");
  // These groups come from arguments and carry no marks, and the Mark column is left out entirely.
  EXPECT_EQ(RunCalc({"bars", "12:10:6000"}, kRussian).out,
            "Диаметр  Кол-во  Длина, мм  Площадь, см2     Масса, кг\n"
            "     12      10       6000        11,310        53,280\n"
            "Всего                             11,310        53,280\n");
}

// Groups of one diameter are summed, and the diameters are listed 12 before 25 although 25 came
// first on the command line. Two 25 mm groups give 4.909 × 2 = 9.818 and 3.840 × 2 = 7.680.
TEST(BarsRunTest, SummaryByDiameterInTableOrder) {
  const std::vector<std::string> groups{"bars", "25:1:1000", "12:10:6000", "25:1:1000",
                                        "--summary"};
  auto tsv = groups;
  tsv.insert(tsv.end(), {"--format", "tsv"});
  EXPECT_EQ(RunCalc(tsv).out,
            "diameter\tarea\tmass\n"
            "12\t11.310\t53.280\n"
            "25\t9.818\t7.680\n"
            "total\t21.128\t60.960\n");
  auto json = groups;
  // Even with a comma separator asked for, the JSON keeps full stops.
  json.insert(json.end(), {"--format", "json", "--separator", ","});
  EXPECT_EQ(RunCalc(json).out,
            "{\"diameters\": [\n"
            "  {\"diameter\": \"12\", \"area\": \"11.310\", \"mass\": \"53.280\"},\n"
            "  {\"diameter\": \"25\", \"area\": \"9.818\", \"mass\": \"7.680\"}\n"
            "], \"total\": {\"area\": \"21.128\", \"mass\": \"60.960\"}}\n");
  EXPECT_EQ(RunCalc(groups, kRussian).out,
            "Диаметр  Площадь, см2     Масса, кг\n"
            "     12        11,310        53,280\n"
            "     25         9,818         7,680\n"
            "Всего          21,128        60,960\n");
}

TEST(HelpTest, InTheUsersLanguageWithTheirSeparator) {
  const Result english = RunCalc({"--help"});
  EXPECT_EQ(english.status, kExitSuccess);
  EXPECT_EQ(english.out.rfind("Usage: lorit-calc concrete CLASS", 0), 0u);
  // The help names the default separator as it falls for this user: "." here and "," for the
  // Russian user below.
  EXPECT_NE(english.out.find("(default: the window's, here .)"), std::string::npos);
  const Result russian = RunCalc({"bars", "--help"}, kRussian);
  EXPECT_EQ(russian.out.rfind("Использование: lorit-calc concrete КЛАСС", 0), 0u);
  EXPECT_NE(russian.out.find("здесь ,)"), std::string::npos);
  EXPECT_NE(english.out.find("text (default), tsv, csv, json or report"), std::string::npos);
  EXPECT_NE(russian.out.find("text (по умолчанию), tsv, csv, json или report"), std::string::npos);
  const Result version = RunCalc({"--version"});
  // --version prints the program name and calc::kVersion on one line, and nothing to stderr.
  EXPECT_EQ(version.out, std::string("lorit-calc ") + calc::kVersion + "\n");
  EXPECT_EQ(version.err, "");
}

}  // namespace
