// Every change recomputes at once: the concrete page, the calculator rows and
// totals, and the link.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;
using test_support::Sep;

// Each slot builds its own window through MakeWindow with a decimal separator and a DesktopLog,
// whose beeps and opened links the slots check, so no state carries from one slot to the next.
class EventsTest : public QObject {
  Q_OBJECT

 private slots:
  void separators_data();
  // Reuses the separator table, so the slot runs once with a comma and once with a full stop.
  void classChangeRoad_data() { separators_data(); }
  void classChangeRoad();
  void gradeTouchesOnlyModulus();
  void typedCharacteristicIsOverwritten();
  void countTypedUpdatesRowAndTotals_data() { separators_data(); }
  void countTypedUpdatesRowAndTotals();
  void backspaceToEmptyGivesZero();
  void diameterChange();
  void pastedLength_data();
  void pastedLength();
  void pastedBadCountResetsOnlyCount();
  void longPasteIsReadWhole_data();
  void longPasteIsReadWhole();
  void countChosenFromList();
  void link();
};

void EventsTest::separators_data() {
  QTest::addColumn<char>("separator");
  QTest::newRow("comma") << ',';
  QTest::newRow("full stop") << '.';
}

// The ten concrete fields in a fixed order; index 6 is leEcm, the one field that
// gradeTouchesOnlyModulus lets change.
QStringList ConcreteTexts(const ui::TFMain& w) {
  return {w.lefck->text(), w.lefctk005->text(), w.lefctk095->text(), w.lefcgcube->text(),
          w.lefcm->text(), w.lefctm->text(),    w.leEcm->text(),     w.leYc->text(),
          w.lefcd->text(), w.lefctd->text()};
}

// Passes each expected text through Sep with the row's separator, so the lists below are written
// once, with full stops.
QStringList Expected(QStringList texts, char separator) {
  for (auto& t : texts) t = Sep(t, separator);
  return texts;
}

// Index 10 is C55/67. Unticking cbArm changes only the last three fields (leYc 1.52 to 1.8, lefcd
// 36.30 to 30.56, lefctd 1.91 to 1.61), and the seven strength and modulus fields stay. At index
// 13, leYc reads 1.8 while unticked and 1.6 once ticked again; at index 1, lefctk095 shows "2"
// with no separator in either row.
void EventsTest::classChangeRoad() {
  QFETCH(char, separator);
  DesktopLog log;
  auto w = MakeWindow(separator, log);
  w->cbBeton->setCurrentIndex(10);
  QCOMPARE(w->cbBeton->currentText(), QStringLiteral("C55/67"));
  QCOMPARE(
      ConcreteTexts(*w),
      Expected({"55", "2.9", "5.3", "67", "63", "4.2", "42", "1.52", "36.30", "1.91"}, separator));
  w->cbArm->click();  // untick: plain concrete
  QCOMPARE(
      ConcreteTexts(*w),
      Expected({"55", "2.9", "5.3", "67", "63", "4.2", "42", "1.8", "30.56", "1.61"}, separator));
  w->cbBeton->setCurrentIndex(13);
  QCOMPARE(w->leYc->text(), Sep(QStringLiteral("1.8"), separator));
  w->cbArm->click();
  QCOMPARE(w->leYc->text(), Sep(QStringLiteral("1.6"), separator));
  w->cbBeton->setCurrentIndex(1);
  QCOMPARE(w->lefcd->text(), Sep(QStringLiteral("8.00"), separator));
  QCOMPARE(w->lefctk095->text(), QStringLiteral("2"));
}

// Class C45/55 is kept while the grade goes through 4, 0, 3, 1, 2, so each step starts from a
// different grade. moduli is indexed by grade, and grade 4 shows "-". Copying the old modulus into
// now lets one comparison prove that the other nine fields never moved.
void EventsTest::gradeTouchesOnlyModulus() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->cbBeton->setCurrentIndex(8);  // C45/55
  const QStringList before = ConcreteTexts(*w);
  const QString moduli[5] = {"44", "43", "40", "38", "-"};
  for (int grade : {4, 0, 3, 1, 2}) {
    w->cbPlastic->setCurrentIndex(grade);
    QStringList now = ConcreteTexts(*w);
    QCOMPARE(now[6], moduli[grade]);
    now[6] = before[6];
    QCOMPARE(now, before);
  }
}

// Typed text is not parsed or checked, so "abc" stays and nothing beeps; the next grade change
// recomputes the page from the class and grade and overwrites the field with 8.
void EventsTest::typedCharacteristicIsOverwritten() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->lefck->setFocus();
  w->lefck->selectAll();
  QTest::keyClicks(w->lefck, QStringLiteral("abc"));
  QCOMPARE(w->lefck->text(), QStringLiteral("abc"));  // nothing reacts
  QCOMPARE(log.beeps, 0);
  w->cbPlastic->setCurrentIndex(0);
  QCOMPARE(w->lefck->text(), QStringLiteral("8"));
  QCOMPARE(w->leEcm->text(), QStringLiteral("-"));
  QCOMPARE(w->lefcd->text(), QStringLiteral("5,33"));
}

// The count's edit holds "0" and the key adds 7 after it, giving "07", which is read as 7 bars:
// 0.497 is 7 × 0.071 and 0.364 is 7 × 0.052. With every other count at 0, the totals equal this
// row.
void EventsTest::countTypedUpdatesRowAndTotals() {
  QFETCH(char, separator);
  DesktopLog log;
  auto w = MakeWindow(separator, log);
  w->Rows()[1].count->setFocus();
  QTest::keyClick(w->Rows()[1].count, Qt::Key_7);
  QCOMPARE(w->Rows()[1].count->currentText(), QStringLiteral("07"));
  QCOMPARE(w->Rows()[1].area->text(), Sep(QStringLiteral("0.497"), separator));
  QCOMPARE(w->Rows()[1].mass->text(), Sep(QStringLiteral("0.364"), separator));
  QCOMPARE(w->eAs->text(), Sep(QStringLiteral("0.497"), separator));
  QCOMPARE(w->eM->text(), Sep(QStringLiteral("0.364"), separator));
  QCOMPARE(w->Rows()[0].area->text(), Sep(QStringLiteral("0.000"), separator));
  QCOMPARE(log.beeps, 0);
}

// With one bar, the mass 0.052 is that of the bar at row 0's starting length. Three backspaces
// leave "1", and 0.052 × 0.001 rounds to 0,000. Emptying the field shows "0", not an empty text.
// The area follows only the count, so it stays 0,071 until the count is emptied to "0" too.
void EventsTest::backspaceToEmptyGivesZero() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->Rows()[0].count->setEditText(QStringLiteral("1"));
  QCOMPARE(w->Rows()[0].mass->text(), QStringLiteral("0,052"));
  w->Rows()[0].length->setFocus();
  w->Rows()[0].length->end(false);
  for (int i = 0; i < 3; ++i) QTest::keyClick(w->Rows()[0].length, Qt::Key_Backspace);
  QCOMPARE(w->Rows()[0].length->text(), QStringLiteral("1"));
  QCOMPARE(w->Rows()[0].mass->text(), QStringLiteral("0,000"));  // 0.052 x 1 mm rounds away
  QTest::keyClick(w->Rows()[0].length, Qt::Key_Backspace);
  QCOMPARE(w->Rows()[0].length->text(), QStringLiteral("0"));
  QCOMPARE(w->Rows()[0].mass->text(), QStringLiteral("0,000"));
  QCOMPARE(w->Rows()[0].area->text(), QStringLiteral("0,071"));  // the count stays
  QCOMPARE(log.beeps, 0);

  w->Rows()[0].count->setFocus();
  w->Rows()[0].count->lineEdit()->end(false);
  QTest::keyClick(w->Rows()[0].count, Qt::Key_Backspace);
  QCOMPARE(w->Rows()[0].count->currentText(), QStringLiteral("0"));
  QCOMPARE(w->Rows()[0].area->text(), QStringLiteral("0,000"));
}

// Index 12 is 25 mm: area 4.909 cm2 (π × 2.5² / 4) and mass 3.840 for row 3's one bar.
// GetDiamData's floats are compared exactly, so the table must hold these very values.
void EventsTest::diameterChange() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  w->Rows()[3].count->setEditText(QStringLiteral("1"));
  QCOMPARE(w->Rows()[3].area->text(), QStringLiteral("0.071"));
  w->Rows()[3].diameter->setCurrentIndex(12);  // 25 mm
  QCOMPARE(w->Rows()[3].area->text(), QStringLiteral("4.909"));
  QCOMPARE(w->Rows()[3].mass->text(), QStringLiteral("3.840"));
  QCOMPARE(w->GetDiamData(w->Rows()[3].diameter).area, 4.909f);
  QCOMPARE(w->GetDiamData(w->Rows()[3].diameter).massPerMetre, 3.84f);
  w->Rows()[0].diameter->setCurrentIndex(22);  // 80 mm, count 0: nothing more
  QCOMPARE(w->GetDiamData(w->Rows()[0].diameter).area, 50.27f);
  QCOMPARE(w->eAs->text(), QStringLiteral("4.909"));
  QCOMPARE(w->eM->text(), QStringLiteral("3.840"));
}

// The clipboard holds "2,5" in both rows. With a comma separator it reads as 2.5 mm, and 3.84 kg/m
// × 0.0025 m = 0.0096 shows as 0,010. With a full stop it is not a number, and the length becomes
// 0.
void EventsTest::pastedLength_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("shownLength");
  QTest::addColumn<QString>("mass");
  QTest::newRow("comma reads 2.5") << ',' << QStringLiteral("2,5") << QStringLiteral("0,010");
  QTest::newRow("full stop rejects it") << '.' << QStringLiteral("0") << QStringLiteral("0.000");
}

void EventsTest::pastedLength() {
  QFETCH(char, separator);
  QFETCH(QString, shownLength);
  QFETCH(QString, mass);
  DesktopLog log;
  auto w = MakeWindow(separator, log);
  w->Rows()[0].diameter->setCurrentIndex(12);
  w->Rows()[0].count->setEditText(QStringLiteral("1"));
  QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
  w->Rows()[0].length->selectAll();
  w->Rows()[0].length->paste();  // the context menu's Paste is not filtered
  QCOMPARE(w->Rows()[0].length->text(), shownLength);
  QCOMPARE(w->Rows()[0].mass->text(), mass);
  QCOMPARE(w->Rows()[0].area->text(), Sep(QStringLiteral("4.909"), separator));
  QCOMPARE(log.beeps, 0);
}

// 1e39 is above the largest float, about 3.4e38, so only the count is reset to 0 and the length
// 2000 is kept; row 1's two bars then make the total 0,142. A blank length becomes 0 without
// touching the count, and eM drops to 0,000.
void EventsTest::pastedBadCountResetsOnlyCount() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->Rows()[1].count->setEditText(QStringLiteral("2"));
  w->Rows()[2].count->setEditText(QStringLiteral("3"));
  w->Rows()[2].length->setText(QStringLiteral("2000"));
  w->Rows()[2].count->setEditText(QStringLiteral("1e39"));  // beyond single precision
  QCOMPARE(w->Rows()[2].count->currentText(), QStringLiteral("0"));
  QCOMPARE(w->Rows()[2].length->text(), QStringLiteral("2000"));
  QCOMPARE(w->Rows()[2].area->text(), QStringLiteral("0,000"));
  QCOMPARE(w->Rows()[1].area->text(), QStringLiteral("0,142"));
  QCOMPARE(w->eAs->text(), QStringLiteral("0,142"));
  w->Rows()[1].length->setText(QStringLiteral(" "));
  QCOMPARE(w->Rows()[1].length->text(), QStringLiteral("0"));
  QCOMPARE(w->Rows()[1].count->currentText(), QStringLiteral("2"));
  QCOMPARE(w->eM->text(), QStringLiteral("0,000"));
}

// A pasted text longer than a line edit's default limit of 32767 characters
// is read whole, never cut to a different number.
void EventsTest::longPasteIsReadWhole_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("area");
  QTest::addColumn<QString>("mass");
  // 40000 spaces pass the 32767 limit. A 7 after them is read as 7. "5 ... x" would read as 5 if
  // it were cut before the x, so its rejection to 0 shows that the whole text was read. With count
  // 1000, 1000 × 0.071 gives area 71.000, and 1000 × 0.007 m × 0.052 gives mass 0.364.
  const QString spaces(40000, u' ');
  const QString seven = spaces + u'7';
  const QString bad = u'5' + spaces + u'x';
  // One group of 3 mm bars (0.071 cm2, 0.052 kg/m): 7 bars 1000 mm long,
  // then 1000 bars 7 mm long.
  const auto row = [](const char* name, const char* field, const QString& pasted,
                      const QString& shown, const char* area, const char* mass) {
    QTest::newRow(name) << QString::fromUtf8(field) << pasted << shown << QString::fromUtf8(area)
                        << QString::fromUtf8(mass);
  };
  row("count, spaces then 7", "cbKol1", seven, seven, "0.497", "0.364");
  row("count, 5 spaces x", "cbKol1", bad, "0", "0.000", "0.000");
  row("length, spaces then 7", "eLen1", seven, seven, "71.000", "0.364");
  row("length, 5 spaces x", "eLen1", bad, "0", "71.000", "0.000");
}

void EventsTest::longPasteIsReadWhole() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  QFETCH(QString, area);
  QFETCH(QString, mass);
  DesktopLog log;
  auto w = MakeWindow('.', log);
  const bool count = field == QStringLiteral("cbKol1");
  if (!count) w->Rows()[0].count->setEditText(QStringLiteral("1000"));
  QLineEdit* edit = count ? w->Rows()[0].count->lineEdit() : w->Rows()[0].length;
  QGuiApplication::clipboard()->setText(pasted);
  edit->selectAll();
  edit->paste();
  // Comparing sizes first gives a short message when the text was cut, before 40000 characters are
  // compared.
  QCOMPARE(edit->text().size(), shown.size());
  QCOMPARE(edit->text(), shown);
  QCOMPARE(w->Rows()[0].area->text(), area);
  QCOMPARE(w->Rows()[0].mass->text(), mass);
  QCOMPARE(w->eM->text(), mass);
}

void EventsTest::countChosenFromList() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  // Index 10 of the count list is "10": 10 × 0.071 = 0.710 cm2 and 10 × 0.052 = 0.520 kg.
  w->Rows()[4].count->setCurrentIndex(10);
  QCOMPARE(w->Rows()[4].count->currentText(), QStringLiteral("10"));
  QCOMPARE(w->Rows()[4].area->text(), QStringLiteral("0.710"));
  QCOMPARE(w->eM->text(), QStringLiteral("0.520"));
}

void EventsTest::link() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  const QUrl address = w->WebsiteAddress();
  QTest::mouseClick(w->Label10, Qt::LeftButton);
  // An empty WebsiteAddress leaves the label blank, unfocusable and dead to clicks. Otherwise one
  // click opens that address once, its path is "/", and the label shows only its host.
  if (address.isEmpty()) {
    QVERIFY(w->Label10->text().isEmpty());
    QVERIFY(log.opened.isEmpty());
    QCOMPARE(w->Label10->focusPolicy(), Qt::NoFocus);
  } else {
    QCOMPARE(log.opened, QList<QUrl>{address});
    QCOMPARE(address.path(), QStringLiteral("/"));
    QCOMPARE(w->Label10->text(), address.host());
  }
}

QTEST_MAIN(EventsTest)
#include "events_test.moc"
