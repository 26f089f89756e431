// What the window tells a screen reader through Qt's accessibility
// interfaces: values as one run of text, selections of the user's only,
// names without layout spaces, pages named after their tabs, list entries
// with a place on screen, and each group's results with its inputs.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

QAccessibleTextInterface* TextOf(QObject* object) {
  QAccessibleInterface* a = Accessible(object);
  return a ? a->textInterface() : nullptr;
}

// The widget a row names: a window control by object name, or the edit
// field inside a count list ("cbKol1/edit").
QWidget* Find(ui::TFMain& w, const QString& name) {
  if (name.endsWith(QLatin1String("/edit"))) {
    auto* box = w.findChild<QComboBox*>(name.section(QLatin1Char('/'), 0, 0));
    return box ? box->lineEdit() : nullptr;
  }
  return w.findChild<QWidget*>(name);
}

}  // namespace

class ScreenReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void valueIsOneTextRun_data();
  void valueIsOneTextRun();
  void selectionMadeByEnteringIsNotReported();
  void namedEditIsNotLabelledByItsCaption();
  void pagesAndBoxesAreNamedWithoutLayoutSpaces();
  void listEntryHasAPlaceOnScreen_data();
  void listEntryHasAPlaceOnScreen();
  void focusedListReportsItsEntrySelected();
  void groupResultsAreHeardFromItsInputs();
  void onlyChangedFieldsAreRewritten_data();
  void onlyChangedFieldsAreRewritten();
  void captionsNameQtsOwnControlsWithoutTheirColon();
};

void ScreenReaderTest::valueIsOneTextRun_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("shown");  // what the field shows at start
  QTest::newRow("length") << "eLen1"
                          << "1000";
  QTest::newRow("one digit") << "lefck"
                             << "8";
  QTest::newRow("safety factor") << "leYc"
                                 << "1,5";
  QTest::newRow("total area") << "eAs"
                              << "0,000";
  QTest::newRow("count's edit field") << "cbKol1/edit"
                                      << "0";
  QTest::newRow("diameter list") << "cbDiam1"
                                 << "3";
  QTest::newRow("grade list") << "cbPlastic"
                              << "П1, П2";
}

// Orca reads a field's value up to the end of the attribute run that holds
// it: a run that ends where it starts cuts off the last character.
void ScreenReaderTest::valueIsOneTextRun() {
  QFETCH(QString, name);
  QFETCH(QString, shown);
  DesktopLog log;
  auto w = MakeWindow(',', log);
  QAccessibleTextInterface* text = TextOf(Find(*w, name));
  QVERIFY(text);
  const int count = text->characterCount();
  QCOMPARE(text->text(0, count), shown);
  for (int offset = 0; offset < count; ++offset) {
    int start = -1;
    int end = -1;
    text->attributes(offset, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, count);
  }
}

void ScreenReaderTest::selectionMadeByEnteringIsNotReported() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QLineEdit* length = w->Rows()[0].length;
  QLineEdit* count = w->Rows()[0].count->lineEdit();
  QAccessibleTextInterface* text = TextOf(length);
  QVERIFY(text);

  // Entered by Tab: the whole text is selected on screen, as before, and a
  // screen reader is told of no selection.
  w->Rows()[0].count->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), length);
  QCOMPARE(length->selectedText(), QStringLiteral("1000"));
  QCOMPARE(text->selectionCount(), 0);

  // A selection the user makes is reported as it is.
  QTest::keyClick(length, Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(text->selectionCount(), 1);
  int start = -1;
  int end = -1;
  text->selection(0, &start, &end);
  QCOMPARE(start, 0);
  QCOMPARE(end, 3);

  // Back into the count list by Shift+Tab: its edit field is entered the
  // same way.
  QTest::keyClick(length, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(count->selectedText(), QStringLiteral("0"));
  QCOMPARE(TextOf(count)->selectionCount(), 0);
  QCOMPARE(text->selectionCount(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ShiftModifier);
  QCOMPARE(TextOf(count)->selectionCount(), 1);
}

// The caption's text carries a leading space for the layout and, for γc, a
// Latin stand-in; a screen reader reads a label's text in place of the name.
void ScreenReaderTest::namedEditIsNotLabelledByItsCaption() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  for (QLineEdit* edit : {static_cast<QLineEdit*>(w->lefck), static_cast<QLineEdit*>(w->leYc)}) {
    QAccessibleInterface* a = Accessible(edit);
    QVERIFY(a->relations(QAccessible::Label).isEmpty());
    QCOMPARE(a->text(QAccessible::Name), edit->accessibleName());
  }
  QCOMPARE(Accessible(w->leYc)->text(QAccessible::Name), QStringLiteral("γc"));
  QCOMPARE(w->findChild<QLabel*>(QStringLiteral("leYcLabel"))->text(), QStringLiteral(" Yc"));
}

void ScreenReaderTest::pagesAndBoxesAreNamedWithoutLayoutSpaces() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  const QWidget* pages[] = {w->TabSheet1, w->TabSheet2, w->TabSheet3};
  const char* tabs[] = {"Арматурный калькулятор", "Характеристики бетона", "О программе"};
  for (int i = 0; i < 3; ++i) {
    QAccessibleInterface* a = Accessible(const_cast<QWidget*>(pages[i]));
    QCOMPARE(a->role(), QAccessible::Pane);
    QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(tabs[i]));
  }
  QCOMPARE(Accessible(w->GroupBox3)->text(QAccessible::Name), QStringLiteral("Бетон"));
  QCOMPARE(Accessible(w->GroupBox1)->text(QAccessible::Name), QStringLiteral("Характеристики"));
  QCOMPARE(w->GroupBox1->title(), QStringLiteral(" Характеристики "));
}

void ScreenReaderTest::listEntryHasAPlaceOnScreen_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("diameter") << "cbDiam1";
  QTest::newRow("class") << "cbBeton";
  QTest::newRow("grade, with a space") << "cbPlastic";
}

// A screen reader's review of the window reads the texts it finds on
// screen; an entry with no place is replaced by the list's name.
void ScreenReaderTest::listEntryHasAPlaceOnScreen() {
  QFETCH(QString, name);
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  w->PageControl1->setCurrentWidget(name == QLatin1String("cbDiam1") ? w->TabSheet1 : w->TabSheet2);
  auto* box = w->findChild<QComboBox*>(name);
  QAccessibleTextInterface* text = TextOf(box);
  const QRect onScreen(box->mapToGlobal(QPoint(0, 0)), box->size());
  int left = onScreen.left();
  for (int i = 0; i < text->characterCount(); ++i) {
    const QRect character = text->characterRect(i);
    QVERIFY2(onScreen.contains(character), qPrintable(QString::number(i)));
    QVERIFY(character.left() >= left);
    left = character.left();
    if (character.width() > 0) QCOMPARE(text->offsetAtPoint(character.center()), i);
  }
  QVERIFY(text->characterRect(text->characterCount()).isNull());
}

// Orca reads a new entry, announced as text put into the box, when it is
// the box's selected text.
void ScreenReaderTest::focusedListReportsItsEntrySelected() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QAccessibleTextInterface* diameter = TextOf(w->Rows()[0].diameter);
  QCOMPARE(diameter->selectionCount(), 0);
  w->Rows()[0].diameter->setFocus();
  QTest::keyClick(w->Rows()[0].diameter, Qt::Key_Down);
  QCOMPARE(diameter->text(0, diameter->characterCount()), QStringLiteral("4"));
  QCOMPARE(diameter->selectionCount(), 1);
  int start = -1;
  int end = -1;
  diameter->selection(0, &start, &end);
  QCOMPARE(start, 0);
  QCOMPARE(end, 1);
  // A list with an edit field is read through the field.
  w->Rows()[0].count->setFocus();
  QCOMPARE(TextOf(w->Rows()[0].count)->selectionCount(), 0);
  QCOMPARE(diameter->selectionCount(), 0);
}

// Part data: a 3 mm bar is 0.071 cm2 and 0.052 kg/m, a 4 mm bar 0.126 cm2
// and 0.092 kg/m.
void ScreenReaderTest::groupResultsAreHeardFromItsInputs() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  const ui::CalculatorRow& first = w->Rows()[0];
  const auto descriptions = [](const ui::CalculatorRow& row) {
    return QStringList{row.diameter->accessibleDescription(), row.count->accessibleDescription(),
                       row.count->lineEdit()->accessibleDescription(),
                       row.length->accessibleDescription()};
  };
  const auto all = [](const char* text) { return QStringList(4, QString::fromUtf8(text)); };
  QCOMPARE(descriptions(first),
           all("Площадь в квадратных сантиметрах 0,000, масса в килограммах 0,000"));

  first.count->setFocus();
  first.count->lineEdit()->selectAll();
  QTest::keyClicks(first.count->lineEdit(), QStringLiteral("7"));
  QCOMPARE(first.count->currentText(), QStringLiteral("7"));
  QCOMPARE(descriptions(first),
           all("Площадь в квадратных сантиметрах 0,497, масса в килограммах 0,364"));
  QCOMPARE(Accessible(first.diameter)->text(QAccessible::Description),
           QStringLiteral("Площадь в квадратных сантиметрах 0,497, масса в килограммах 0,364"));

  first.diameter->setFocus();
  QTest::keyClick(first.diameter, Qt::Key_Down);
  first.length->setFocus();
  first.length->selectAll();
  QTest::keyClicks(first.length, QStringLiteral("2500"));
  QCOMPARE(descriptions(first),
           all("Площадь в квадратных сантиметрах 0,882, масса в килограммах 1,610"));
  QCOMPARE(descriptions(w->Rows()[1]),
           all("Площадь в квадратных сантиметрах 0,000, масса в килограммах 0,000"));
  // The results themselves are read as values, with no description.
  QCOMPARE(first.area->accessibleDescription(), QString());
  QCOMPARE(w->eAs->accessibleDescription(), QString());
}

void ScreenReaderTest::onlyChangedFieldsAreRewritten_data() {
  QTest::addColumn<QString>("change");
  QTest::addColumn<QStringList>("rewritten");
  QTest::newRow("a count typed into group 1") << "count" << QStringList{"eAs1", "eM1", "eAs", "eM"};
  QTest::newRow("a count emptied, reset to 0") << "empty count" << QStringList{};
  QTest::newRow("a diameter where the count is 0") << "diameter" << QStringList{};
  // Part data: only Ecm depends on the grade (C8/10: 24 for П1, П2, 21 for
  // П3 - П5); C50/60 and C55/67 share both tensile quantiles.
  QTest::newRow("a grade") << "grade" << QStringList{"leEcm"};
  QTest::newRow("C50/60 to C55/67")
      << "class"
      << QStringList{"lefck", "lefcgcube", "lefcm", "lefctm", "leEcm", "leYc", "lefcd", "lefctd"};
  QTest::newRow("unreinforced") << "reinforced" << QStringList{"leYc", "lefcd", "lefctd"};
}

// A recalculation writes only the fields whose text changes: a field
// written tells a screen reader of a new text (every keystroke used to
// rewrite all twelve results), and a written field's cursor goes to its end,
// which is how this test sees a write.
void ScreenReaderTest::onlyChangedFieldsAreRewritten() {
  QFETCH(QString, change);
  QFETCH(QStringList, rewritten);
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  if (change == QLatin1String("class")) w->cbBeton->setCurrentIndex(9);  // C50/60
  const ui::CalculatorRows& rows = w->Rows();
  QList<QLineEdit*> written;  // by the recalculations: results and the concrete page
  for (const ui::CalculatorRow& row : rows) written << row.area << row.mass;
  written << w->eAs << w->eM;
  for (QLineEdit* field : w->ConcreteFields()) written << field;
  QStringList names;
  for (QLineEdit* field : written) {
    field->setCursorPosition(0);
    connect(field, &QLineEdit::cursorPositionChanged, this,
            [&names, field] { names << field->objectName(); });
  }

  if (change == QLatin1String("count")) {
    rows[0].count->setFocus();
    rows[0].count->lineEdit()->selectAll();
    QTest::keyClicks(rows[0].count->lineEdit(), QStringLiteral("7"));
    QCOMPARE(rows[0].area->text(), QStringLiteral("0,497"));
  } else if (change == QLatin1String("empty count")) {
    rows[2].count->setFocus();
    rows[2].count->lineEdit()->end(false);
    QTest::keyClick(rows[2].count->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(rows[2].count->currentText(), QStringLiteral("0"));
  } else if (change == QLatin1String("diameter")) {
    rows[1].diameter->setCurrentIndex(5);
  } else if (change == QLatin1String("grade")) {
    w->cbPlastic->setCurrentIndex(3);
    QCOMPARE(w->leEcm->text(), QStringLiteral("21"));
  } else if (change == QLatin1String("class")) {
    w->cbBeton->setCurrentIndex(10);
    QCOMPARE(w->lefck->text(), QStringLiteral("55"));
  } else {
    w->cbArm->setChecked(false);
    QCOMPARE(w->leYc->text(), QStringLiteral("1,8"));
  }
  names.removeDuplicates();
  names.sort();
  rewritten.sort();
  QCOMPARE(names, rewritten);
}

// Qt's own dialogs (the print dialog's printer list, the save dialog's file
// name) name a control by its caption label, which ends in a colon; the
// entry of a list is its value.
void ScreenReaderTest::captionsNameQtsOwnControlsWithoutTheirColon() {
  ui::InstallAccessibility();
  QWidget form;
  auto* printers = new QComboBox(&form);
  printers->addItems({QStringLiteral("Печать в файл (PDF)")});
  (new QLabel(QStringLiteral("&Название:"), &form))->setBuddy(printers);
  auto* fileName = new QLineEdit(QStringLiteral("Арматура.pdf"), &form);
  (new QLabel(QStringLiteral("Имя файла:"), &form))->setBuddy(fileName);

  QAccessibleInterface* list = Accessible(printers);
  QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Название"));
  QCOMPARE(list->text(QAccessible::Value), QStringLiteral("Печать в файл (PDF)"));
  QAccessibleTextInterface* entry = list->textInterface();
  QVERIFY(entry);
  QCOMPARE(entry->text(0, entry->characterCount()), QStringLiteral("Печать в файл (PDF)"));
  QVERIFY(list->relations(QAccessible::Label).isEmpty());
  QAccessibleInterface* edit = Accessible(fileName);
  QCOMPARE(edit->text(QAccessible::Name), QStringLiteral("Имя файла"));
  QVERIFY(edit->relations(QAccessible::Label).isEmpty());
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
