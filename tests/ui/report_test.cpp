// A page leaving the window: the page menu, its three shortcuts from
// anywhere (count and length fields included) while every other chord still
// beeps there, the table on the clipboard, and the PDF report: read back
// with poppler's tools, written all or nothing, nothing on cancel, a failed
// save named with its path and reason.
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <csignal>
#include <memory>

#include "ui/UMain.h"
#include "ui/page_export.h"

namespace {

// What the window asked of the desktop, and what the test answers.
struct DesktopScript {
  // Counts each call to the window's beep hook.
  int beeps = 0;
  QStringList suggested;  // the paths the save dialog proposed
  QString answerPath;     // what the save dialog returns; empty: cancelled
  int printDialogs = 0;
  QString printFile;  // printed to this PDF file; empty: print dialog cancelled
  QStringList errors;
};

// Every desktop hook is a lambda holding s by reference, so s must outlive the returned window.
// The tests read back in s what the window asked for.
std::unique_ptr<ui::TFMain> MakeWindow(char separator, DesktopScript& s) {
  ui::Desktop desktop;
  desktop.beep = [&s] { ++s.beeps; };
  // Requests to open an address do nothing.
  desktop.openAddress = [](const QUrl&) {};
  // The save dialog records what it proposed and answers with answerPath; an empty path means
  // cancel.
  desktop.reportPath = [&s](QWidget*, const QString& suggested) {
    s.suggested << suggested;
    return s.answerPath;
  };
  // Each print dialog is counted. With no printFile it reports a cancel; otherwise it sends the
  // job to that PDF file instead of a printer.
  desktop.choosePrinter = [&s](QWidget*, QPrinter& printer) {
    ++s.printDialogs;
    if (s.printFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.printFile);
    return true;
  };
  // Errors are kept as "title | text", the form the failure tests match against.
  desktop.showError = [&s](const QString& title, const QString& text) {
    s.errors << title + QStringLiteral(" | ") + text;
  };
  return std::make_unique<ui::TFMain>(separator, desktop);
}

// A poppler tool's standard output; fails the test when it cannot run.
QString Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    // A timeout, crash or nonzero exit kills the tool and logs its standard error. "<failed>" then
    // fails the caller's comparison.
    p.kill();
    p.waitForFinished(5000);
    qWarning() << program << args << "failed:" << p.readAllStandardError();
    return QStringLiteral("<failed>");
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
  double x;
  double y;
  QString text;
};

// The PDF's words with their places, as pdftotext finds them.
QList<Word> Words(const QString& pdf) {
  const QString xhtml = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, "-"});
  // Captures xMin, yMin and the word's text from pdftotext's XHTML. Escaping keeps '<' out of the
  // text, so [^<]* ends at the closing tag.
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re"));
  QList<Word> words;
  for (auto it = word.globalMatch(xhtml); it.hasNext();) {
    const auto m = it.next();
    QString text = m.captured(3);
    // "&amp;" is undone last, so "&amp;gt;" becomes "&gt;" and not ">".
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.append({m.captured(1).toDouble(), m.captured(2).toDouble(), text});
  }
  return words;
}

// The text in the values table's "Значение" column on the row of `symbol`:
// the words that stand on that row between the left edges of "Значение" and
// "Ед." of the header.
QString ShownInReport(const QList<Word>& words, const QString& symbol) {
  double valueLeft = -1, unitLeft = -1, descriptionLeft = -1;
  for (const Word& w : words) {
    // -1 stays when a header word is missing; a header word found twice takes its last place.
    if (w.text == QStringLiteral("Значение")) valueLeft = w.x;
    if (w.text == QStringLiteral("Ед.")) unitLeft = w.x;
    if (w.text == QStringLiteral("Описание")) descriptionLeft = w.x;
  }
  if (valueLeft < 0 || unitLeft < 0 || descriptionLeft < 0) return QStringLiteral("<no header>");
  for (const Word& row : words) {
    // Copies of the symbol at or right of "Описание" lie in description text and do not mark the
    // row.
    if (row.text != symbol || row.x >= descriptionLeft) continue;
    QStringList cell;
    for (const Word& w : words) {
      // A word is on the row if its top is within 1 point of the symbol's top. Column edges sit 1
      // point left of the headers: with "Значение" at 300 and "Ед." at 380, a word at 299.5 counts
      // and one at 379.2 does not.
      if (qAbs(w.y - row.y) < 1.0 && w.x >= valueLeft - 1 && w.x < unitLeft - 1) cell << w.text;
    }
    return cell.join(QLatin1Char(' '));
  }
  return QStringLiteral("<no row %1>").arg(symbol);
}

// The window's fields whose texts the report must show, by their symbols.
QList<std::pair<QString, QLineEdit*>> ShownFields(const ui::TFMain& w, bool concretePage) {
  QList<std::pair<QString, QLineEdit*>> fields;
  if (concretePage) {
    // These symbols pair by index with ConcreteFields(), which must list at least ten edits in
    // this order.
    const QStringList symbols{"fck",  "fctk,0.05", "fctk,0.95", "fcG,cube", "fcm",
                              "fctm", "Ecm",       "γc",        "fcd",      "fctd"};
    const auto edits = w.ConcreteFields();
    for (int i = 0; i < symbols.size(); ++i) fields.append({symbols[i], edits[i]});
  } else {
    // Each row adds As1/M1, As2/M2 and so on, and the totals As and M come last.
    for (int i = 0; i < static_cast<int>(w.Rows().size()); ++i) {
      fields.append({QStringLiteral("As%1").arg(i + 1), w.Rows()[i].area});
      fields.append({QStringLiteral("M%1").arg(i + 1), w.Rows()[i].mass});
    }
    fields.append({QStringLiteral("As"), w.eAs});
    fields.append({QStringLiteral("M"), w.eM});
  }
  return fields;
}

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) {
    // Separators have no text and are skipped, so menus compare by their items alone.
    if (!a->isSeparator()) texts << a->text();
  }
  return texts;
}

// The page menu's items in order: copy the table, save a PDF report, print.
const QStringList kMenu{QStringLiteral("Копировать таблицу"),
                        QStringLiteral("Сохранить отчёт в PDF…"), QStringLiteral("Печать…")};

}  // namespace

// Each slot builds its own window and DesktopScript, so no state passes between tests.
class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void menuOnEachWorkingPage();
  void rightClickOutsideFieldsOpensThePageMenu();
  void shortcutsFromAnywhere_data();
  void shortcutsFromAnywhere();
  void otherChordsInFieldsStillBeep_data();
  void otherChordsInFieldsStillBeep();
  void aboutPageHasNoReport();
  void copyTableBothFormats();
  void savedReportShowsTheWindowsTexts_data();
  void savedReportShowsTheWindowsTexts();
  void cancelledSaveWritesNothing();
  void existingFileIsReplacedWhole();
  void saveIntoReadOnlyFolderFails();
  void failedWriteLeavesNoPartialFile();
  void printGoesThroughThePrintDialog();
};

// Both working pages show their actions as their context menu. The about page keeps the default
// policy and has no actions.
void ReportTest::menuOnEachWorkingPage() {
  DesktopScript s;
  auto w = MakeWindow(',', s);
  for (QWidget* page : {w->TabSheet1, w->TabSheet2}) {
    QCOMPARE(page->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(Texts(page->actions()), kMenu);
    QStringList shortcuts;
    for (const QAction* a : page->actions()) {
      // PortableText gives the same names, such as "Ctrl+S", on every platform.
      shortcuts << a->shortcut().toString(QKeySequence::PortableText);
      // Each menu item shows its shortcut next to its text.
      QVERIFY(a->isShortcutVisibleInContextMenu());
    }
    QCOMPARE(shortcuts, (QStringList{"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"}));
  }
  QCOMPARE(w->TabSheet3->contextMenuPolicy(), Qt::DefaultContextMenu);
  QVERIFY(w->TabSheet3->actions().isEmpty());
}

void ReportTest::rightClickOutsideFieldsOpensThePageMenu() {
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // A page menu runs its own loop: read it and close it from inside.
  const auto menuOn = [](QWidget* target, QPoint at) {
    QStringList seen{QStringLiteral("<none>")};
    QTimer::singleShot(0, [&seen] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        seen = Texts(menu->actions());
        menu->close();
      }
    });
    // A mouse context-menu event at the point, given in widget and in global coordinates.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    if (auto* left = QApplication::activePopupWidget()) {  // a field's own menu is not modal
      seen = Texts(left->actions());
      left->close();
    }
    return seen;
  };
  // A click on the panel's bare area at (5, 5) opens the page menu.
  QCOMPARE(menuOn(w->Panel1, {5, 5}), kMenu);
  QCOMPARE(menuOn(w->Rows()[2].diameter, {5, 5}), kMenu);  // a list is no edit field
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  QCOMPARE(menuOn(w->GroupBox1, {200, 120}), kMenu);
  QCOMPARE(menuOn(w->cbArm, {5, 5}), kMenu);
  // Edit fields keep their own menus.
  const QStringList fieldMenu = menuOn(w->lefcd, {5, 5});
  // A field's own menu has more than three items and none of the page menu's.
  QVERIFY2(!fieldMenu.contains(kMenu[0]) && fieldMenu.size() > 3, qPrintable(fieldMenu.join('|')));
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  const QStringList lengthMenu = menuOn(w->Rows()[0].length, {5, 5});
  QVERIFY2(!lengthMenu.contains(kMenu[0]) && lengthMenu.size() > 3,
           qPrintable(lengthMenu.join('|')));
  // No right-click beeped.
  QCOMPARE(s.beeps, 0);
}

void ReportTest::shortcutsFromAnywhere_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("focus");  // object name; cbKol types into its line edit
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("effect");
  // The modifier combinations are stored as ints because the data column is int.
  const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  // Every focus target on each working page gets all three chords, each with its expected effect.
  for (const char* focus : {"cbKol2", "eLen3", "cbDiam1", "eAs", "PageControl1"}) {
    QTest::addRow("%s Ctrl+Shift+C", focus) << 0 << focus << int(Qt::Key_C) << ctrlShift << "copy";
    QTest::addRow("%s Ctrl+S", focus) << 0 << focus << int(Qt::Key_S) << ctrl << "save";
    QTest::addRow("%s Ctrl+P", focus) << 0 << focus << int(Qt::Key_P) << ctrl << "print";
  }
  for (const char* focus : {"lefck", "cbBeton", "cbArm"}) {
    QTest::addRow("%s Ctrl+Shift+C", focus) << 1 << focus << int(Qt::Key_C) << ctrlShift << "copy";
    QTest::addRow("%s Ctrl+S", focus) << 1 << focus << int(Qt::Key_S) << ctrl << "save";
    QTest::addRow("%s Ctrl+P", focus) << 1 << focus << int(Qt::Key_P) << ctrl << "print";
  }
}

void ReportTest::shortcutsFromAnywhere() {
  QFETCH(int, page);
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, effect);
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  w->PageControl1->setCurrentIndex(page);
  QWidget* named = w->findChild<QWidget*>(focus);
  QVERIFY(named);
  named->setFocus();
  // Keys go where the focus is: a count list's own line, the page tabs' bar.
  QWidget* target = QApplication::focusWidget();
  // Focus may land on the named widget, on a child of it such as an editable list's line, or on
  // its focus proxy.
  QVERIFY(target == named || named->isAncestorOf(target) || target->focusProxy() == named);
  auto* box = qobject_cast<QComboBox*>(named);
  // The line that could take typed text: an editable box's line edit, or the named widget if it is
  // one. It is null otherwise.
  auto* edit = box && box->isEditable() ? box->lineEdit() : qobject_cast<QLineEdit*>(named);
  const QString before = edit ? edit->text() : QString();
  // A marker text shows afterwards whether copy ran.
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  // The chord was taken as a shortcut: nothing beeped and no character reached the field.
  QCOMPARE(s.beeps, 0);
  if (edit) QCOMPARE(edit->text(), before);
  // Each chord has exactly its own effect and none of the other two.
  QCOMPARE(QGuiApplication::clipboard()->text() != QStringLiteral("untouched"), effect == "copy");
  QCOMPARE(s.suggested.size(), effect == "save" ? 1 : 0);
  QCOMPARE(s.printDialogs, effect == "print" ? 1 : 0);
}

// Chords close to the three shortcuts that are not shortcuts, pressed inside the fields.
void ReportTest::otherChordsInFieldsStillBeep_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  for (const char* field : {"cbKol1", "eLen1"}) {
    QTest::addRow("%s Ctrl+C", field) << field << int(Qt::Key_C) << ctrl;
    QTest::addRow("%s Ctrl+Shift+S", field) << field << int(Qt::Key_S) << ctrlShift;
    QTest::addRow("%s Ctrl+Shift+P", field) << field << int(Qt::Key_P) << ctrlShift;
    QTest::addRow("%s Ctrl+D", field) << field << int(Qt::Key_D) << ctrl;
    QTest::addRow("%s Ctrl+Alt+S", field) << field << int(Qt::Key_S) << int(ctrl | Qt::AltModifier);
  }
}

void ReportTest::otherChordsInFieldsStillBeep() {
  QFETCH(QString, field);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QWidget* named = w->findChild<QWidget*>(field);
  auto* box = qobject_cast<QComboBox*>(named);
  auto* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(named);
  // A known text, so a chord that typed or changed anything shows up.
  edit->setText(QStringLiteral("10"));
  named->setFocus();
  QWidget* target = QApplication::focusWidget();
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  // Exactly one beep: the field refused the chord and no shortcut took it.
  QCOMPARE(s.beeps, 1);
  QCOMPARE(edit->text(), QStringLiteral("10"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  QVERIFY(s.suggested.isEmpty());
  QCOMPARE(s.printDialogs, 0);
}

// On the about page Ctrl+S and Ctrl+P open no dialog and do not beep either.
void ReportTest::aboutPageHasNoReport() {
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  w->PageControl1->setCurrentWidget(w->TabSheet3);
  w->PageControl1->tabBar()->setFocus();
  QTest::keyClick(w->PageControl1->tabBar(), Qt::Key_S, Qt::ControlModifier);
  QTest::keyClick(w->PageControl1->tabBar(), Qt::Key_P, Qt::ControlModifier);
  QVERIFY(s.suggested.isEmpty());
  QCOMPARE(s.printDialogs, 0);
  QCOMPARE(s.beeps, 0);
}

void ReportTest::copyTableBothFormats() {
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->Rows()[0].diameter->setCurrentIndex(12);  // 25 mm
  w->Rows()[0].count->setEditText(QStringLiteral("1"));
  w->findChild<QAction*>(QStringLiteral("actCopyTable"))->trigger();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QVERIFY(data->hasText() && data->hasHtml());
  // One tab-separated row per line; value() gives an empty string past the end, so a short table
  // fails the comparison instead of crashing.
  const QStringList lines = data->text().split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0),
           QStringLiteral("Диаметр, мм\tКол-во\tДлина, мм\tПлощадь, см2\tМасса, кг"));
  // 25 mm, one bar, 1000 mm: 4,909 cm² and 3,840 kg, with the window's comma.
  QCOMPARE(lines.value(1), QStringLiteral("25\t1\t1000\t4,909\t3,840"));
  QCOMPARE(lines.value(2), QStringLiteral("3\t0\t1000\t0,000\t0,000"));
  QCOMPARE(lines.value(6), QStringLiteral("Всего\t\t\t4,909\t3,840"));
  // sdval keeps the number with a point beside the cell's comma text, so a reader of the HTML can
  // take it as a number.
  QVERIFY2(data->html().contains(
               QStringLiteral(R"(<td sdval="4.909" sdnum="1033;0;General">4,909</td>)")),
           qPrintable(data->html()));

  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->cbBeton->setCurrentIndex(10);  // C55/67
  w->findChild<QAction*>(QStringLiteral("actCopyTable"))->trigger();
  const QStringList concrete = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
  QCOMPARE(concrete.value(0), QStringLiteral("Класс бетона\tC55/67\t"));
  QCOMPARE(concrete.value(3), QStringLiteral("fck\t55\tМПа"));
  // γc and fcd follow the window's own fields; the last check pins fcd for C55/67.
  QCOMPARE(concrete.value(10), QStringLiteral("γc\t") + w->leYc->text() + QLatin1Char('\t'));
  QCOMPARE(concrete.value(11),
           QStringLiteral("fcd\t") + w->lefcd->text() + QStringLiteral("\tМПа"));
  QCOMPARE(w->lefcd->text(), QStringLiteral("36,30"));
}

// Concrete rows vary the separator, class and reinforcement. Bar rows fill three calculator rows
// instead. Expected names replace '/' with '-', so C55/67 gives "Бетон C55-67.pdf".
void ReportTest::savedReportShowsTheWindowsTexts_data() {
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

void ReportTest::savedReportShowsTheWindowsTexts() {
  QFETCH(char, separator);
  QFETCH(bool, concretePage);
  QFETCH(int, classIndex);
  QFETCH(bool, reinforced);
  QFETCH(QString, fileName);
  QTemporaryDir dir;
  DesktopScript s;
  // The dialog answers with this path whatever it suggested; the check below shows the suggestion
  // was built independently of it.
  s.answerPath = dir.filePath(QStringLiteral("report.pdf"));
  auto w = MakeWindow(separator, s);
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
  QVERIFY2(s.errors.isEmpty(), qPrintable(s.errors.join('\n')));
  QCOMPARE(s.suggested.size(), 1);
  QCOMPARE(QFileInfo(s.suggested[0]).fileName(), fileName);
  QVERIFY(QFileInfo(s.suggested[0]).isAbsolute());
  QVERIFY(QFile::exists(s.answerPath));
  // Only the report is in the folder, hidden entries included: no temporary file is left over.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.pdf"});

  // LORIT_KEEP_REPORTS=DIR keeps a copy of each report there, to look at.
  if (const QString keep = qEnvironmentVariable("LORIT_KEEP_REPORTS"); !keep.isEmpty()) {
    const QString copy =
        QDir(keep).filePath(QString::fromUtf8(QTest::currentDataTag()).replace('/', '-') + ".pdf");
    // QFile::copy does not overwrite, so any older copy is removed first.
    QFile::remove(copy);
    QFile::copy(s.answerPath, copy);
  }
  const QList<Word> words = Words(s.answerPath);
  for (const auto& [symbol, field] : ShownFields(*w, concretePage)) {
    QCOMPARE(ShownInReport(words, symbol), field->text());
  }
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
  // Wrapping may split the phrase across lines, so each word is looked up alone.
  for (const QString& word : description.split(' ')) {
    QVERIFY2(pdfWords.contains(word), qPrintable(word));
  }
  QVERIFY(text.contains(QDate::currentDate().toString(QStringLiteral("yyyy"))));

  const QString info = Run(QStringLiteral("pdfinfo"), {s.answerPath});
  // The \n after the count keeps 10 or 11 pages from passing as 1.
  QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
  QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
  const QStringList fonts = Run(QStringLiteral("pdffonts"), {s.answerPath}).split('\n');
  // Matches a font line's emb, sub and uni columns followed by the object and generation numbers;
  // header lines do not match.
  static const QRegularExpression flags(
      QStringLiteral(R"(\s(yes|no)\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)"));
  int fontCount = 0;
  for (const QString& line : fonts) {
    const auto m = flags.match(line);
    if (!m.hasMatch()) continue;
    ++fontCount;
    // Fonts must be embedded and carry a Unicode map so the Russian text can be extracted.
    QVERIFY2(m.captured(1) == "yes" && m.captured(3) == "yes", qPrintable(line));  // emb, uni
  }
  // At least one font line is required, since a failed pdffonts run would check nothing.
  QVERIFY2(fontCount > 0, qPrintable(fonts.join('\n')));
}

void ReportTest::cancelledSaveWritesNothing() {
  QTemporaryDir dir;
  DesktopScript s;  // the dialog answers with no path
  auto w = MakeWindow(',', s);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  QCOMPARE(s.suggested.size(), 1);
  QVERIFY(s.errors.isEmpty());
  QVERIFY(QDir(dir.path()).isEmpty());
}

void ReportTest::existingFileIsReplacedWhole() {
  QTemporaryDir dir;
  DesktopScript s;
  s.answerPath = dir.filePath(QStringLiteral("Арматура.pdf"));
  {
    QFile old(s.answerPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // A longer old file shows whether the new report truncates it or only overwrites its start.
    old.write(QByteArray(1 << 20, 'x'));  // longer than the report
  }
  auto w = MakeWindow(',', s);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  QVERIFY(s.errors.isEmpty());
  QFile saved(s.answerPath);
  QVERIFY(saved.open(QIODevice::ReadOnly));
  const QByteArray bytes = saved.readAll();
  QVERIFY(bytes.startsWith("%PDF-"));
  // Trailing x's after "%%EOF" would mean the old tail survived; trimmed() removes only
  // whitespace.
  QVERIFY(bytes.trimmed().endsWith("%%EOF"));
  QVERIFY(!bytes.contains("xxxx"));
}

void ReportTest::saveIntoReadOnlyFolderFails() {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("только чтение"));
  QVERIFY(QDir().mkdir(folder));
  // The owner may list and enter the folder but may not create files in it.
  QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
  DesktopScript s;
  s.answerPath = folder + QStringLiteral("/Бетон C8-10.pdf");
  auto w = MakeWindow(',', s);
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // Write permission returns before the checks, so a failing check still lets QTemporaryDir remove
  // the folder.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QVERIFY(QDir(folder).isEmpty());
  QCOMPARE(s.errors.size(), 1);
  const QString& message = s.errors[0];
  QVERIFY2(message.startsWith(QStringLiteral("Лорит 1.0 | Не удалось сохранить отчёт в файл «") +
                              s.answerPath + QStringLiteral("»: ")),
           qPrintable(message));
  // The reason is the system's, in the user's language: Permission denied.
  QVERIFY2(message.contains(QString::fromLocal8Bit(strerror(EACCES))), qPrintable(message));
  QVERIFY(message.endsWith(QLatin1Char('.')));
}

void ReportTest::failedWriteLeavesNoPartialFile() {
  // A file size limit makes the writes fail part way, as a full disk does.
  QTemporaryDir dir;
  DesktopScript s;
  s.answerPath = dir.filePath(QStringLiteral("Арматура.pdf"));
  auto w = MakeWindow(',', s);
  rlimit old{};
  // The current limits are saved to restore after the save.
  QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
  // With SIGXFSZ ignored, a write past the size limit fails with EFBIG instead of ending the
  // process.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit drops, to 2000 bytes, so the old value can be set back.
  small.rlim_cur = 2000;
  QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
  w->findChild<QAction*>(QStringLiteral("actSaveReport"))->trigger();
  // Restored before the checks, which return on failure.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, previous);
  // Neither the report nor any temporary file is left behind.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
  QCOMPARE(s.errors.size(), 1);
  QVERIFY2(s.errors[0].contains(QStringLiteral("«") + s.answerPath + QStringLiteral("»: ")),
           qPrintable(s.errors[0]));
}

void ReportTest::printGoesThroughThePrintDialog() {
  QTemporaryDir dir;
  DesktopScript s;
  auto w = MakeWindow(',', s);
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  w->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();  // cancelled
  QCOMPARE(s.printDialogs, 1);
  // A cancelled print writes nothing.
  QVERIFY(QDir(dir.path()).isEmpty());

  // The second dialog answers by printing to this PDF, which the table checks then read.
  s.printFile = dir.filePath(QStringLiteral("printed.pdf"));
  w->findChild<QAction*>(QStringLiteral("actPrint"))->trigger();
  QCOMPARE(s.printDialogs, 2);
  QVERIFY(s.errors.isEmpty());
  const QList<Word> words = Words(s.printFile);
  for (const auto& [symbol, field] : ShownFields(*w, true)) {
    QCOMPARE(ShownInReport(words, symbol), field->text());
  }
}

// Without the right to write, a folder refuses even the owner; root is
// refused nothing, so the tests run as an ordinary user.
static void DropRoot() {
  if (geteuid() != 0) return;
  constexpr uid_t kNobody = 65534;
  // Groups and gid are dropped before uid, because once uid is not root the process may no longer
  // change them. A failure at any step stops the run.
  if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) {
    qFatal("cannot leave root for the tests");
  }
  // Still a process that the leak checker of a sanitizer build may trace.
  prctl(PR_SET_DUMPABLE, 1);
  // Root's home would still be named in HOME after the drop; a path that does not exist keeps the
  // tests out of it.
  qputenv("HOME", "/nonexistent");
}

int main(int argc, char** argv) {
  // Runs before QApplication exists, so Qt starts as the ordinary user.
  DropRoot();
  QApplication app(argc, argv);
  ReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "report_test.moc"
