// A page leaving the window: the table on the clipboard, and the PDF report
// read back with poppler's tools (every value the field's text, Russian text
// extractable, one A4 page, fonts embedded), written all or nothing, nothing
// on cancel, a failed save named with its path and reason; the same report
// through the print dialog.
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstring>

#include "report_fixture.h"
#include "ui/notice.h"

using test_support::DesktopScript;
using test_support::MakeScriptedWindow;

namespace {

// A poppler tool's standard output; fails the test when it cannot run.
QString Run(const QString& program, const QStringList& args) {
  // Waits up to 30 seconds; on a timeout, a crash or a nonzero exit it kills the process, logs its
  // standard error and returns the marker "<failed>". That marker matches no expected text, so the
  // caller's next comparison fails and shows why.
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    p.kill();
    p.waitForFinished(5000);
    qWarning() << program << args << "failed:" << p.readAllStandardError();
    return QStringLiteral("<failed>");
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// One word from pdftotext's -bbox output. x and y are the left and top edges of its box on the
// page, and the table lookup uses them to place the word in a column and a row.
struct Word {
  double x;
  double y;
  QString text;
};

// The PDF's words with their places, as pdftotext finds them.
QList<Word> Words(const QString& pdf) {
  // -bbox writes XHTML with one <word> element per word, carrying its box corners; "-" sends it to
  // standard output instead of a file.
  const QString xhtml = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
  // Captures xMin, yMin and the text. The text cannot hold a raw '<' because pdftotext escapes it,
  // so [^<]* stops at the closing tag. The pattern is static, so it is compiled once for all
  // calls.
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
  QList<Word> words;
  for (auto it = word.globalMatch(xhtml); it.hasNext();) {
    const auto m = it.next();
    QString text = m.captured(3);
    // Undoes the XHTML escapes so words compare with the field texts. "&amp;" is replaced last, so
    // "&amp;lt;" becomes "&lt;" and not "<".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    // If the run failed, "<failed>" matches no <word>, and the list comes back empty.
    words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
  }
  return words;
}

// The text in the values table's "Значение" column on the row of `symbol`:
// the words that stand on that row between the left edges of "Значение" and
// "Ед." of the header.
QString ShownInReport(const QList<Word>& words, const QString& symbol) {
  // -1 means the header word has not been seen yet.
  double valueLeft = -1, unitLeft = -1, descriptionLeft = -1;
  for (const Word& w : words) {
    // If a header word occurs more than once, the last one seen sets the edge.
    if (w.text == QStringLiteral("Значение")) valueLeft = w.x;
    if (w.text == QStringLiteral("Ед.")) unitLeft = w.x;
    if (w.text == QStringLiteral("Описание")) descriptionLeft = w.x;
  }
  // Without all three header words the columns cannot be placed. The marker string fails the
  // caller's comparison and names the cause.
  if (valueLeft < 0 || unitLeft < 0 || descriptionLeft < 0) return QStringLiteral("<no header>");
  for (const Word& row : words) {
    // The symbol's row is found by the symbol word. A copy of it at or right of "Описание" lies
    // inside a description, so it is skipped. The first match left of that column decides the row.
    if (row.text != symbol || row.x >= descriptionLeft) continue;
    QStringList cell;
    for (const Word& w : words) {
      // A word is on the row if its top is within 1 point of the symbol's top. The 1-point slack
      // also moves both column edges left. With "Значение" at 300 and "Ед." at 380, a word at
      // 299.5 counts and one at 379.2 does not.
      if (qAbs(w.y - row.y) < 1.0 && w.x >= valueLeft - 1 && w.x < unitLeft - 1) cell << w.text;
    }
    // Words join with single spaces in pdftotext's order. An empty cell gives an empty string,
    // which matches an empty field.
    return cell.join(QLatin1Char(' '));
  }
  return QStringLiteral("<no row %1>").arg(symbol);
}

// The window's fields whose texts the report must show, by their symbols.
QList<std::pair<QString, QLineEdit*>> ShownFields(const ui::TFMain& w, bool concretePage) {
  QList<std::pair<QString, QLineEdit*>> fields;
  if (concretePage) {
    // The symbols pair by index with ConcreteFields(), so that list must hold its edits in this
    // order and have at least ten of them.
    const QStringList symbols{"fck",  "fctk,0.05", "fctk,0.95", "fcG,cube", "fcm",
                              "fctm", "Ecm",       "γc",        "fcd",      "fctd"};
    const auto edits = w.ConcreteFields();
    for (int i = 0; i < symbols.size(); ++i) fields.append({symbols[i], edits[i]});
  } else {
    // Each calculator row contributes As1/M1, As2/M2 and so on from its area and mass fields. The
    // totals As and M follow.
    for (int i = 0; i < static_cast<int>(w.Rows().size()); ++i) {
      fields.append({QStringLiteral("As%1").arg(i + 1), w.Rows()[i].area});
      fields.append({QStringLiteral("M%1").arg(i + 1), w.Rows()[i].mass});
    }
    fields.append({QStringLiteral("As"), w.eAs});
    fields.append({QStringLiteral("M"), w.eM});
  }
  return fields;
}

}  // namespace

// Each slot builds its own DesktopScript and window, so no state carries from one test to the
// next.
class ReportSaveTest : public QObject {
  Q_OBJECT

 private slots:
  void copyTableBothFormats();
  void savedReportShowsTheWindowsTexts_data();
  void savedReportShowsTheWindowsTexts();
  void cancelledSaveWritesNothing();
  void existingFileIsReplacedWhole();
  void saveIntoReadOnlyFolderFails();
  void failedWriteLeavesNoPartialFile();
  void printGoesThroughThePrintDialog();
  void printToAFileIsProposedWhereASaveIs();
  void doneActionsAreConfirmed_data();
  void doneActionsAreConfirmed();
};

void ReportSaveTest::copyTableBothFormats() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->Rows()[0].diameter->setCurrentIndex(12);  // 25 mm
  w->Rows()[0].count->setEditText(QStringLiteral("1"));
  w->findChild<QAction*>(QStringLiteral("actCopyTable"))->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data->hasText() && data->hasHtml());
  // The plain text has one tab-separated row per line. value() returns an empty string for a
  // missing line, so a short table fails the comparison instead of crashing.
  const QStringList lines = data->text().split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0),
           QStringLiteral("Диаметр, мм\tКол-во\tДлина, мм\tПлощадь, см2\tМасса, кг"));
  // 25 mm, one bar, 1000 mm gives 4,909 cm² and 3,840 kg, written with the comma the window was
  // made with.
  QCOMPARE(lines.value(1), QStringLiteral("25\t1\t1000\t4,909\t3,840"));
  // A row with no count keeps its default diameter and length and shows zero area and mass.
  QCOMPARE(lines.value(2), QStringLiteral("3\t0\t1000\t0,000\t0,000"));
  // The total row leaves the diameter, count and length columns empty.
  QCOMPARE(lines.value(6), QStringLiteral("Всего\t\t\t4,909\t3,840"));
  // The HTML cell carries the number with a point in sdval next to the text shown with a comma, so
  // a reader of the HTML can take the value as a number.
  QVERIFY2(data->html().contains(
               QStringLiteral(R"(<td sdval="4.909" sdnum="1033;0;General">4,909</td>)")),
           qPrintable(data->html()));

  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->cbBeton->setCurrentIndex(10);  // C55/67
  w->findChild<QAction*>(QStringLiteral("actCopyTable"))->trigger();
  const QStringList concrete = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
  // Row 0 names the class. The trailing tab keeps the three-column shape although that row has no
  // unit.
  QCOMPARE(concrete.value(0), QStringLiteral("Класс бетона\tC55/67\t"));
  QCOMPARE(concrete.value(3), QStringLiteral("fck\t55\tМПа"));
  // γc and fcd are compared with the window's own fields, so these rows follow whatever the fields
  // compute; the last check pins fcd's number for this class.
  QCOMPARE(concrete.value(10), QStringLiteral("γc\t") + w->leYc->text() + QLatin1Char('\t'));
  QCOMPARE(concrete.value(11),
           QStringLiteral("fcd\t") + w->lefcd->text() + QStringLiteral("\tМПа"));
  QCOMPARE(w->lefcd->text(), QStringLiteral("36,30"));
}

// Concrete rows vary the separator, the class and the reinforcement box. Bar rows fill three
// calculator rows instead and ignore classIndex and reinforced. The expected suggestion replaces
// the class's '/' with '-', so C25/30 gives "Бетон C25-30.pdf".
void ReportSaveTest::savedReportShowsTheWindowsTexts_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<bool>("concretePage");
  QTest::addColumn<int>("classIndex");
  QTest::addColumn<bool>("reinforced");
  QTest::addColumn<QString>("fileName");
  QTest::newRow("C25/30 comma") << ',' << true << 4 << true << "Бетон C25-30.pdf";
  QTest::newRow("C55/67 point") << '.' << true << 10 << true << "Бетон C55-67.pdf";
  QTest::newRow("C80/95 plain") << ',' << true << 13 << false << "Бетон C80-95.pdf";
  QTest::newRow("bars comma") << ',' << false << 0 << true << "Арматура.pdf";
  QTest::newRow("bars point") << '.' << false << 0 << true << "Арматура.pdf";
}

void ReportSaveTest::savedReportShowsTheWindowsTexts() {
  QFETCH(char, separator);
  QFETCH(bool, concretePage);
  QFETCH(int, classIndex);
  QFETCH(bool, reinforced);
  QFETCH(QString, fileName);
  QTemporaryDir dir;
  DesktopScript s;
  // The save dialog answers with this path, whatever name it suggested.
  s.answerPath = dir.filePath(QStringLiteral("report.pdf"));
  auto w = MakeScriptedWindow(separator, s);
  if (concretePage) {
    w->PageControl1->setCurrentWidget(w->TabSheet2);
    w->cbBeton->setCurrentIndex(classIndex);
    w->cbArm->setChecked(reinforced);
  } else {
    const ui::CalculatorRows& rows = w->Rows();
    rows[0].diameter->setCurrentIndex(12);  // 25 mm, one bar, 1000 mm
    rows[0].count->setEditText(QStringLiteral("1"));
    rows[1].diameter->setCurrentIndex(0);  // 3 mm, one bar, 1234 mm: 0.064 kg
    rows[1].count->setEditText(QStringLiteral("1"));
    rows[1].length->setText(QStringLiteral("1234"));
    rows[2].diameter->setCurrentIndex(22);  // 80 mm, 250 bars of 12 m
    rows[2].count->setEditText(QStringLiteral("250"));
    rows[2].length->setText(QStringLiteral("12000"));
  }
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // The window reports failures through the script, so any error text is printed to explain a
  // later failure.
  QVERIFY2(s.errors.isEmpty(), qPrintable(s.errors.join('\n')));
  QCOMPARE(s.suggested.size(), 1);
  // The suggested name comes from the page and class, not from the answer path.
  QCOMPARE(QFileInfo(s.suggested[0]).fileName(), fileName);
  QVERIFY(QFileInfo(s.suggested[0]).isAbsolute());
  QVERIFY(QFile::exists(s.answerPath));
  // The folder holds the report alone, hidden entries included: no temporary file from writing it
  // is left behind.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

  // LORIT_KEEP_REPORTS=DIR keeps a copy of each report there, to look at.
  if (const QString keep = qEnvironmentVariable("LORIT_KEEP_REPORTS"); !keep.isEmpty()) {
    const QString copy =
        QDir(keep).filePath(QString::fromUtf8(QTest::currentDataTag()).replace('/', '-') + ".pdf");
    // QFile::copy does not overwrite an existing file, so the older copy is removed first.
    QFile::remove(copy);
    QFile::copy(s.answerPath, copy);
  }
  const QList<Word> words = Words(s.answerPath);
  // Each shown field's text must appear unchanged in its report cell, decimal separator included.
  for (const auto& [symbol, field] : ShownFields(*w, concretePage)) {
    QCOMPARE(ShownInReport(words, symbol), field->text());
  }
  // -layout keeps each printed line together, so a title reads as one phrase.
  const QString text = Run(QStringLiteral("pdftotext"), {"-layout", s.answerPath, "-"});
  QVERIFY2(text.contains(QStringLiteral("Лорит 1.0")), qPrintable(text));
  QVERIFY(text.contains(concretePage ? QStringLiteral("Характеристики бетона")
                                     : QStringLiteral("Арматурный калькулятор")));
  // Descriptions wrap inside their cells: their words are all there.
  QStringList pdfWords;
  for (const Word& word : words) pdfWords << word.text;
  const QString description = concretePage
                                  ? QStringLiteral("5% квантиль статического распределения")
                                  : QStringLiteral("площадь сечения стержней группы");
  // Each word is looked up alone because wrapping may split the phrase across lines; their order
  // is not checked.
  for (const QString& word : description.split(' ')) {
    QVERIFY2(pdfWords.contains(word), qPrintable(word));
  }
  // Only the year is checked, so the report's date format is not fixed here.
  QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("yyyy"))));

  const QString info = Run(QStringLiteral("pdfinfo"), {s.answerPath});
  // The \n after the count keeps a 10- or 11-page report from passing as 1.
  QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
  // pdfinfo adds "(A4)" after the page size when the size matches A4.
  QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
  const QStringList fonts = Run(QStringLiteral("pdffonts"), {s.answerPath}).split('\n');
  // A font line in pdffonts ends with the emb, sub and uni columns and then the object and
  // generation numbers. Header and rule lines do not match this pattern.
  static const QRegularExpression flags(
      QStringLiteral(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"));
  int fontCount = 0;
  for (const QString& line : fonts) {
    const auto m = flags.match(line);
    if (!m.hasMatch()) continue;
    ++fontCount;
    // Embedded fonts make the page look the same anywhere, and a Unicode map keeps the Russian
    // text extractable. Subsetting, the middle column, is not checked.
    QVERIFY2(m.captured(1) == "yes" && m.captured(3) == "yes", qPrintable(line));  // emb, uni
  }
  // If pdffonts failed or listed no font, the loop checked nothing, so at least one font line is
  // required.
  QVERIFY2(fontCount > 0, qPrintable(fonts.join('\n')));
}

void ReportSaveTest::cancelledSaveWritesNothing() {
  QTemporaryDir dir;
  DesktopScript s;  // the dialog answers with no path
  auto w = MakeScriptedWindow(',', s);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // Even a cancelled save asks the dialog exactly once.
  QCOMPARE(s.suggested.size(), 1);
  QVERIFY(s.errors.isEmpty());
  QVERIFY(QDir(dir.path()).isEmpty());
}

void ReportSaveTest::existingFileIsReplacedWhole() {
  QTemporaryDir dir;
  DesktopScript s;
  s.answerPath = dir.filePath(QStringLiteral("Арматура.pdf"));
  {
    QFile old(s.answerPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1 << 20, 'x'));  // longer than the report
  }
  auto w = MakeScriptedWindow(',', s);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  QVERIFY(s.errors.isEmpty());
  QFile saved(s.answerPath);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  // A write into the old file without truncating it would leave a run of x's after "%%EOF".
  // trimmed() drops only trailing whitespace.
  QVERIFY(bytes.startsWith("%PDF-"));
  QVERIFY(bytes.trimmed().endsWith("%%EOF"));
  QVERIFY(!bytes.contains("xxxx"));
}

void ReportSaveTest::saveIntoReadOnlyFolderFails() {
  if (geteuid() == 0) QSKIP("root writes into a read-only folder; run as an ordinary user");
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("только чтение"));
  QVERIFY(QDir().mkdir(folder));
  // The owner may list and enter the folder but may not create files in it.
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  DesktopScript s;
  s.answerPath = folder + QStringLiteral("/Бетон C8-10.pdf");
  auto w = MakeScriptedWindow(',', s);
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // Write permission is restored before any check can return early, so QTemporaryDir can still
  // remove the folder.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QVERIFY(QDir(folder).isEmpty());
  // The script joins the title and the text with " | ", which the prefix below includes.
  QCOMPARE(s.errors.size(), 1);
  const QString& message = s.errors[0];
  QVERIFY2(message.startsWith(QStringLiteral("Лорит 1.0 | Не удалось сохранить отчёт в файл «") +
                              s.answerPath + QStringLiteral("»: ")),
           qPrintable(message));
  // The reason is the system's, in the user's language: Permission denied.
  QVERIFY2(message.contains(QString::fromLocal8Bit(strerror(EACCES))), qPrintable(message));
  // The sentence closes with a full stop after the system's reason.
  QVERIFY(message.endsWith(QLatin1Char('.')));
}

void ReportSaveTest::failedWriteLeavesNoPartialFile() {
  // A file size limit makes the writes fail part way, as a full disk does.
  QTemporaryDir dir;
  DesktopScript s;
  s.answerPath = dir.filePath(QStringLiteral("Арматура.pdf"));
  auto w = MakeScriptedWindow(',', s);
  // The current limits are kept so they can be restored after the save.
  rlimit old{};
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with EFBIG instead.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, to 2000 bytes; the hard limit stays, so the old soft limit can
  // be set back.
  small.rlim_cur = 2000;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // The limit and the signal handler are restored before the checks, since a failing check returns
  // at once.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  // Not even a temporary file remains after the failed write.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  QCOMPARE(s.errors.size(), 1);
  QVERIFY2(s.errors[0].contains(QStringLiteral("«") + s.answerPath + QStringLiteral("»: ")),
           qPrintable(s.errors[0]));
}

void ReportSaveTest::printGoesThroughThePrintDialog() {
  QTemporaryDir dir;
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();  // cancelled
  QCOMPARE(s.printDialogs, 1);
  // The print job is named after the page and its class, without ".pdf".
  QCOMPARE(s.printJob, QStringLiteral("Бетон C8-10"));  // printing to a file proposes it
  QVERIFY(QDir(dir.path()).isEmpty());

  // From now on the print dialog answers by printing to this PDF file, which the same table checks
  // then read.
  s.printFile = dir.filePath(QStringLiteral("printed.pdf"));
  w->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
  QCOMPARE(s.printDialogs, 2);
  QVERIFY(s.errors.isEmpty());
  const QList<Word> words = Words(s.printFile);
  for (const auto& [symbol, field] : ShownFields(*w, true)) {
    QCOMPARE(ShownInReport(words, symbol), field->text());
  }
}

void ReportSaveTest::printToAFileIsProposedWhereASaveIs() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  QSKIP("the system's print dialog proposes its own file");
#endif
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  // On each working page a cancelled save records its suggestion, and a cancelled print then
  // records the file it proposes. The two must match.
  for (QWidget* page : {w->TabSheet1, w->TabSheet2}) {
    w->PageControl1->setCurrentWidget(page);
    w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();  // cancelled
    w->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();       // cancelled
    QCOMPARE(s.printProposed, s.suggested.last());
  }
  // The loop ends on the concrete page, with the class a fresh window starts with.
  QCOMPARE(QFileInfo(s.printProposed).fileName(), QStringLiteral("Бетон C8-10.pdf"));
}

void ReportSaveTest::doneActionsAreConfirmed_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("action");  // copy, save, print
  QTest::addColumn<QString>("answer");  // the file the dialog answers with; empty: cancelled
  QTest::addColumn<QString>("shown");   // the note; empty: none
  QTest::addColumn<QString>("spoken");  // its name for a screen reader
  QTest::newRow("copy, calculator") << 0 << "copy"
                                    << ""
                                    << "Таблица скопирована"
                                    << "Таблица скопирована";
  QTest::newRow("copy, concrete") << 1 << "copy"
                                  << ""
                                  << "Таблица скопирована"
                                  << "Таблица скопирована";
  QTest::newRow("save") << 0 << "save"
                        << "Арматура.pdf"
                        << "Отчёт сохранён: Арматура.pdf"
                        << "Отчёт сохранён, Арматура.pdf";
  QTest::newRow("save, cancelled") << 0 << "save"
                                   << ""
                                   << ""
                                   << "";
  // This answer names a folder that does not exist, so the save fails: one error and no note.
  QTest::newRow("save, failed") << 1 << "save"
                                << "нет такой папки/Бетон.pdf"
                                << ""
                                << "";
  QTest::newRow("print to a file") << 1 << "print"
                                   << "Бетон C8-10.pdf"
                                   << "Отчёт напечатан в файл: Бетон C8-10.pdf"
                                   << "Отчёт напечатан в файл, Бетон C8-10.pdf";
  QTest::newRow("print, cancelled") << 1 << "print"
                                    << ""
                                    << ""
                                    << "";
  // A name too wide for the note's space, to exercise shortening.
  const QString longName =
      QStringLiteral("Расчёт армирования плиты перекрытия на отметке 12.000.pdf");
  QTest::newRow("save, a name too long for the place")
      << 1 << "save" << longName << QStringLiteral("Отчёт сохранён: ") + longName
      << QStringLiteral("Отчёт сохранён, ") + longName;
}

// A copy, a save or a print that is done says so for a few seconds in an
// empty place of the page in front, which covers no control and moves
// none, and to a screen reader; nothing is said when nothing was done.
void ReportSaveTest::doneActionsAreConfirmed() {
  QFETCH(int, page);
  QFETCH(QString, action);
  QFETCH(QString, answer);
  QFETCH(QString, shown);
  QFETCH(QString, spoken);
  QTemporaryDir dir;
  DesktopScript s;
  // A print answer goes to the print dialog and a save answer to the save dialog. Copy uses
  // neither, and an empty answer means cancel.
  if (!answer.isEmpty()) (action == "print" ? s.printFile : s.answerPath) = dir.filePath(answer);
  auto w = MakeScriptedWindow(',', s);
  w->show();
  // The window is shown and active so that the note's geometry and visibility are real.
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  w->PageControl1->setCurrentIndex(page);
  const QMap<QString, QString> actions{
      {"copy", "actCopyTable"}, {"save", "actSaveReport"}, {"print", "actPrint"}};
  QList<QRect> places;  // every control's place before, in the window
  QList<QWidget*> controls = w->PageControl1->currentWidget()->findChildren<QWidget*>();
  // Places are mapped into window coordinates so controls under different parents compare with
  // each other and with the note.
  for (QWidget* c : controls) places << QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size());

  w->findChild<QAction*>(actions[action])->trigger();

  // The note exists whether or not anything was done; it is visible only after an action that was
  // done.
  auto* notice = w->findChild<ui::Notice*>();
  QVERIFY(notice);
  QCOMPARE(notice->isVisible(), !shown.isEmpty());
  // Only the failed save, whose answer contains a folder, reports an error.
  QCOMPARE(s.errors.size(), action == "save" && answer.contains('/') ? 1 : 0);
  if (shown.isEmpty()) return;
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(notice);
  // The Notification role lets a screen reader announce the note.
  QCOMPARE(heard->role(), QAccessible::Notification);
  QCOMPARE(heard->text(QAccessible::Name), spoken);
  const QRect note(notice->mapTo(w.get(), QPoint(0, 0)), notice->size());
  // The note lies inside the window and inside the current page.
  QVERIFY(w->rect().contains(note));
  QVERIFY(QRect(w->PageControl1->currentWidget()->mapTo(w.get(), QPoint(0, 0)),
                w->PageControl1->currentWidget()->size())
              .contains(note));
  // If the full text fits the note's width, it is shown unchanged. Otherwise it is shortened in
  // the middle with '…' (U+2026).
  if (notice->fontMetrics().horizontalAdvance(shown) < note.width()) {
    QCOMPARE(notice->text(), shown);
  } else {  // shortened in the middle, its start and end kept
    QVERIFY2(notice->text().startsWith(QStringLiteral("Отчёт сохранён: ")) &&
                 notice->text().endsWith(QStringLiteral(".pdf")) &&
                 notice->text().contains(QChar(0x2026)),
             qPrintable(notice->text()));
  }
  for (qsizetype i = 0; i < controls.size(); ++i) {
    QWidget* c = controls[i];
    QCOMPARE(QRect(c->mapTo(w.get(), QPoint(0, 0)), c->size()), places[i]);  // nothing moved
    // Containers may lie under the note. Only visible leaf controls (edits, lists, labels and
    // buttons) must not overlap it.
    const bool leaf = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                      qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c);
    if (leaf && c->isVisible()) {
      QVERIFY2(!places[i].intersects(note), qPrintable(c->objectName()));
    }
  }
  // It leaves with its page, whose empty place is another page's control.
  w->PageControl1->setCurrentIndex(1 - page);
  // On the other page the note's place belongs to a control, so the note hides there.
  QVERIFY(!notice->isVisible());
}

// The user and group id the tests take when they leave root.
constexpr uid_t kNobody = 65534;

static bool BecomeNobody() {
  // Groups and gid are dropped before uid, because once uid is no longer root the process may not
  // change them.
  return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

// Whether an ordinary user reaches Qt's plugins here: a system unpacked
// into a private folder (a chroot under a 0700 directory) keeps everything
// out of reach of anyone but root.
static bool NobodyReaches(const QByteArray& path) {
  // The check runs in a forked child, so the parent stays root if the plugins are out of reach.
  const pid_t child = fork();
  // access() checks with the real ids, which the child has just set to the ordinary user.
  if (child == 0) _exit(BecomeNobody() && access(path.constData(), R_OK | X_OK) == 0 ? 0 : 1);
  int status = 0;
  // The result is false if fork failed, the child did not exit normally, or access was refused.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Without the right to write, a folder refuses even the owner; root is
// refused nothing, so the tests run as an ordinary user where one can run
// Qt here, and skip the read-only folder otherwise.
static void DropRoot() {
  if (geteuid() != 0) return;
  // QApplication must load a platform plugin from here after the drop, or it cannot start.
  const QString platforms = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
  // If the plugins are out of reach, root stays, and the read-only folder test skips itself.
  if (!NobodyReaches(QFile::encodeName(platforms))) return;
  // A drop that fails part way would leave mixed ids, so the run stops instead.
  if (!BecomeNobody()) qFatal("cannot leave root for the tests");
  // Still a process that the leak checker of a sanitizer build may trace.
  prctl(PR_SET_DUMPABLE, 1);
  // HOME would still name root's home after the drop; a path that does not exist keeps the tests
  // from reading or writing there.
  qputenv("HOME", "/nonexistent");
}

int main(int argc, char** argv) {
  // Runs before QApplication, which loads its plugins as whichever user the process is then.
  DropRoot();
  QApplication app(argc, argv);
  ReportSaveTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "report_save_test.moc"
