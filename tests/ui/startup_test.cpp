// The window as it first appears: pages, lists, initial texts and places.
#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;
using test_support::Sep;

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void initialState_data();
  void initialState();
  void lists();
  void listsDropDown_data();
  void listsDropDown();
  void listsReadAsIfBuiltAtStart_data();
  void listsReadAsIfBuiltAtStart();
  void pagesAndTitle();
  void emblemIsDrawn();
  void places_data();
  void places();
};

void StartupTest::initialState_data() {
  // The separator is a char column so that one set of expected texts, written with a full stop,
  // can be passed through Sep with each row's separator before the comparison.
  QTest::addColumn<char>("separator");
  QTest::newRow("comma") << ',';
  QTest::newRow("full stop") << '.';
}

// Each slot builds its own window through MakeWindow with a fresh DesktopLog, so no state is
// shared between slots or rows.
void StartupTest::initialState() {
  QFETCH(char, separator);
  DesktopLog log;
  auto w = MakeWindow(separator, log);
  QCOMPARE(w->PageControl1->currentWidget(), w->TabSheet1);
  const QString zero = Sep(QStringLiteral("0.000"), separator);
  // The five calculator rows are numbered 1 to 5 in their object names, so appending the loop
  // index gives names such as "cbKol3" or "eAs5".
  for (int i = 1; i <= 5; ++i) {
    const QString n = QString::number(i);
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbDiam") + n)->currentText(),
             QStringLiteral("3"));
    QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("cbKol") + n)->currentText(),
             QStringLiteral("0"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("eLen") + n)->text(), QStringLiteral("1000"));
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("eAs") + n)->text(), zero);
    QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("eM") + n)->text(), zero);
  }
  QCOMPARE(w->eAs->text(), zero);
  QCOMPARE(w->eM->text(), zero);

  QCOMPARE(w->cbBeton->currentText(), QStringLiteral("C8/10"));
  QCOMPARE(w->cbPlastic->currentText(), QStringLiteral("П1, П2"));
  QVERIFY(w->cbArm->isChecked());
  const QStringList shown{w->lefck->text(),     w->lefctk005->text(), w->lefctk095->text(),
                          w->lefcgcube->text(), w->lefcm->text(),     w->lefctm->text(),
                          w->leEcm->text(),     w->leYc->text(),      w->lefcd->text(),
                          w->lefctd->text()};
  // Each expected text pairs with the entry of shown at the same index, so both lists must keep
  // the same order of fields.
  const QStringList expected{"8", "0.85", "1.55", "10", "16", "1.2", "24", "1.5", "5.33", "0.57"};
  for (int i = 0; i < expected.size(); ++i) QCOMPARE(shown[i], Sep(expected[i], separator));
  // Building the window must leave the log untouched: no beeps counted and nothing recorded as
  // opened.
  QCOMPARE(log.beeps, 0);
  QVERIFY(log.opened.isEmpty());
}

void StartupTest::lists() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  // Fifteen classes; the third entry and the last one, index 14, pin the order of the list at both
  // ends.
  QCOMPARE(w->cbBeton->count(), 15);
  QCOMPARE(w->cbBeton->itemText(2), QStringLiteral("C16/20"));
  QCOMPARE(w->cbBeton->itemText(14), QStringLiteral("C90/105"));
  QCOMPARE(w->cbBeton->maxVisibleItems(), 20);
  const QStringList grades{"Ж3, Ж4, СЖ1 - СЖ3", "Ж1, Ж2", "П1, П2", "П3 - П5", "РК1 - РК6"};
  QCOMPARE(w->cbPlastic->count(), grades.size());
  for (int i = 0; i < grades.size(); ++i) QCOMPARE(w->cbPlastic->itemText(i), grades[i]);
  QCOMPARE(w->cbArm->text(), QStringLiteral("железобетон"));

  // Twenty-three diameters, from "3" at index 0 to "80" at index 22, more than the twenty shown at
  // once.
  QCOMPARE(w->Rows()[0].diameter->count(), 23);
  QCOMPARE(w->Rows()[0].diameter->itemText(0), QStringLiteral("3"));
  QCOMPARE(w->Rows()[0].diameter->itemText(22), QStringLiteral("80"));
  QCOMPARE(w->Rows()[0].diameter->maxVisibleItems(), 20);
  // Opened, a list drops down with that many entries rather than covering
  // the screen as a menu of all of them.
  QStyleOptionComboBox option;
  // initFrom fills the option from the list's own state, so the style answers for this widget; a
  // hint of 0 means it does not use the menu-like popup.
  option.initFrom(w->Rows()[0].diameter);
  QCOMPARE(w->Rows()[0].diameter->style()->styleHint(QStyle::SH_ComboBox_Popup, &option,
                                                     w->Rows()[0].diameter),
           0);
  QVERIFY(!w->Rows()[0].diameter->isEditable());
  // The count lists hold eleven entries, 0 to 10, and show all of them at once because
  // maxVisibleItems equals their count.
  QCOMPARE(w->Rows()[2].count->count(), 11);
  QCOMPARE(w->Rows()[2].count->itemText(10), QStringLiteral("10"));
  QCOMPARE(w->Rows()[2].count->maxVisibleItems(), 11);
  QVERIFY(w->Rows()[2].count->isEditable());
}

// However the list's popup comes to be built first (opened, read by a screen
// reader, or searched by a typed digit while closed), it opens below its
// field as a list of maxVisibleItems() entries with a scroll bar for the rest.
void StartupTest::listsDropDown_data() {
  QTest::addColumn<QString>("list");
  QTest::addColumn<QString>("before");
  QTest::addColumn<bool>("scrolls");
  // Three preparations crossed with three lists give nine rows; only cbDiam2 expects a scroll bar,
  // since its 23 entries exceed the 20 it shows.
  for (const char* before : {"nothing", "screen reader", "typed digit"}) {
    QTest::addRow("cbDiam2 after %s", before) << "cbDiam2" << before << true;
    QTest::addRow("cbKol4 after %s", before) << "cbKol4" << before << false;
    QTest::addRow("cbPlastic after %s", before) << "cbPlastic" << before << false;
  }
}

void StartupTest::listsDropDown() {
  QFETCH(QString, list);
  QFETCH(QString, before);
  QFETCH(bool, scrolls);
  DesktopLog log;
  auto w = MakeWindow('.', log);
  auto* box = w->findChild<QComboBox*>(list);
  QVERIFY(box);
  // The page holding the list is made current so the popup opens from a field that is on screen.
  w->PageControl1->setCurrentWidget(w->TabSheet1->isAncestorOf(box) ? w->TabSheet1 : w->TabSheet2);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // The entry is kept so that a typed digit, which may move the selection, is undone before the
  // popup opens.
  const int entry = box->currentIndex();
  if (before == QStringLiteral("screen reader")) {
    // Reaching the list's first accessible child is the screen reader's way of making the popup
    // exist before it is opened.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
    QVERIFY(a && a->childCount() >= 1 && a->child(0));
  } else if (before == QStringLiteral("typed digit") && !box->isEditable()) {
    box->setFocus();
    // Only a list that is not editable is searched by a key; for cbKol4 this preparation does
    // nothing.
    QTest::keyClick(box, Qt::Key_3);  // "3", or no entry at all
  }
  box->setCurrentIndex(entry);

  box->showPopup();
  QAbstractItemView* view = box->view();
  QVERIFY(view->isVisible());
  // For cbDiam2 this is min(23, 20) = 20 rows; for cbKol4 it is min(11, 11) = 11.
  const int rows = std::min(box->count(), box->maxVisibleItems());
  // Viewport height divided by one row's height counts the visible entries; integer division
  // ignores leftover pixels smaller than a row.
  QCOMPARE(view->viewport()->height() / view->sizeHintForRow(0), rows);
  QCOMPARE(view->verticalScrollBar()->isVisible(), scrolls);
  // In global coordinates the popup's top may sit at most one pixel above the field's bottom edge,
  // so it drops below rather than covering the field.
  QVERIFY(view->window()->geometry().top() >= box->mapToGlobal(QPoint(0, box->height())).y() - 1);
  box->hidePopup();
}

namespace {

// What a screen reader reads of a list and everything under it. Places are
// kept for the drop-down part only: the field's own place depends on where
// the window stands.
void Describe(QAccessibleInterface* a, bool inDropDown, QStringList& out) {
  // The state is a set of bit flags; its raw bytes are copied into a zeroed 64-bit integer so that
  // all flags print as one hex number and two reads compare as strings.
  QAccessible::State state = a->state();
  quint64 bits = 0;
  // The assertion keeps the copy from writing past the integer.
  static_assert(sizeof(state) <= sizeof(bits));
  std::memcpy(&bits, &state, sizeof(state));
  const QRect place = inDropDown ? a->rect() : QRect();
  const QAccessibleActionInterface* actions = a->actionInterface();
  // One line per interface: role number, name, value, state bits in hex, place, child count and
  // action names joined by '|'.
  out << QStringLiteral("%1 '%2' '%3' state %4 at %5,%6 %7x%8, %9 children, actions %10")
             .arg(int(a->role()))
             .arg(a->text(QAccessible::Name), a->text(QAccessible::Value))
             .arg(bits, 0, 16)
             .arg(place.x())
             .arg(place.y())
             .arg(place.width())
             .arg(place.height())
             .arg(a->childCount())
             .arg(actions ? actions->actionNames().join(QLatin1Char('|')) : QString());
  // The walk is depth first; once a child with the List role is met, it and everything under it
  // count as the drop-down and keep their places.
  for (int i = 0; i < a->childCount(); ++i) {
    QAccessibleInterface* child = a->child(i);
    // A failed check here returns from this call only, so the caller has to test for a failure
    // itself.
    QVERIFY(child);
    // Each child must be found again at the index it was fetched from, or a screen reader's
    // navigation would disagree with the tree.
    QCOMPARE(a->indexOfChild(child), i);
    Describe(child, inDropDown || child->role() == QAccessible::List, out);
  }
}

}  // namespace

// A list's popup is built only when first needed, here by a screen reader
// walking into the list before it was ever opened. It reads exactly as a
// list whose popup was built while the window was: the list, its entries,
// their places and states, and its edit field.
void StartupTest::listsReadAsIfBuiltAtStart_data() {
  QTest::addColumn<QString>("list");
  QTest::newRow("diameter") << "cbDiam2";
  QTest::newRow("count") << "cbKol4";
  QTest::newRow("concrete class") << "cbBeton";
}

void StartupTest::listsReadAsIfBuiltAtStart() {
  QFETCH(QString, list);
  DesktopLog log;
  // Both windows share one log; they differ only in whether popups are built before the walk.
  auto deferred = MakeWindow(',', log);
  auto atStart = MakeWindow(',', log);
  // Calling view() on every list makes each popup exist before the window is shown.
  for (QComboBox* box : atStart->findChildren<QComboBox*>()) box->view();
  QStringList read[2];
  int n = 0;
  for (ui::TFMain* w : {deferred.get(), atStart.get()}) {
    auto* box = w->findChild<QComboBox*>(list);
    QVERIFY(box);
    w->PageControl1->setCurrentWidget(w->TabSheet1->isAncestorOf(box) ? w->TabSheet1
                                                                      : w->TabSheet2);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (w == deferred.get()) {
      // The deferred window must have no item view yet, or the comparison would only pit two
      // prebuilt popups against each other.
      QVERIFY2(!box->findChild<QAbstractItemView*>(), "the popup is built before it is needed");
    }
    // The walk itself is what builds the deferred window's popup.
    Describe(QAccessible::queryAccessibleInterface(box), false, read[n++]);
    // A failure inside Describe has left only that helper, so the slot stops here instead of
    // comparing partial reads.
    if (QTest::currentTestFailed()) return;
  }
  QCOMPARE(read[0], read[1]);
  // More than two lines means the walk went past the list into its entries.
  QVERIFY(read[0].size() > 2);  // the list and its entries were read
}

// The emblem is read through Qt's SVG image plugin when first drawn; without
// the plugin the picture would stay blank.
void StartupTest::emblemIsDrawn() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  w->PageControl1->setCurrentWidget(w->TabSheet3);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // The background colour is taken two pixels in from the page's bottom right corner, a point the
  // picture does not cover.
  const QImage page = w->TabSheet3->grab().toImage();
  const QColor background = page.pixelColor(page.width() - 2, page.height() - 2);
  const QRect picture = w->findChild<QWidget*>(QStringLiteral("Image1"))->geometry();
  int drawn = 0;
  for (int y = picture.top(); y <= picture.bottom(); ++y) {
    for (int x = picture.left(); x <= picture.right(); ++x)
      drawn += page.pixelColor(x, y) != background;
  }
  // With a 120 by 120 picture, more than 1440 of its 14400 pixels must differ from the background.
  QVERIFY2(drawn > picture.width() * picture.height() / 10, "the emblem is not drawn");
}

void StartupTest::pagesAndTitle() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  QCOMPARE(w->windowTitle(), QStringLiteral("Лорит 1.0"));
  QCOMPARE(w->objectName(), QStringLiteral("FMain"));
  QCOMPARE(w->PageControl1->count(), 3);
  QCOMPARE(w->PageControl1->tabText(0), QStringLiteral("Арматурный калькулятор"));
  QCOMPARE(w->PageControl1->tabText(1), QStringLiteral("Характеристики бетона"));
  QCOMPARE(w->PageControl1->tabText(2), QStringLiteral("О программе"));
  // Group titles keep a space on each side as laid out; their accessible names drop those spaces.
  QCOMPARE(w->GroupBox3->title(), QStringLiteral(" Бетон "));
  QCOMPARE(w->GroupBox1->title(), QStringLiteral(" Характеристики "));
  QVERIFY(w->Label8->text().startsWith(QStringLiteral("Программа \"Лорит\" включает")));
  QVERIFY(w->Label8->text().endsWith(QStringLiteral("без учета примечаний к ним.")));
  QVERIFY(w->Label8->wordWrap());
  // The window's size is fixed at 441 by 273.
  QCOMPARE(w->size(), QSize(441, 273));
}

void StartupTest::places_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("text");
  // Each row is named after the widget's object name; an empty text means the place is checked
  // without checking a caption.
  const auto row = [](const char* name, QRect r, const char* text = "") {
    QTest::newRow(name) << QString::fromUtf8(name) << r << QString::fromUtf8(text);
  };
  // Places are taken from geometry(), so they are relative to each widget's parent, not to the
  // window.
  row("PageControl1", {8, 8, 425, 257});
  row("Panel1", {12, 14, 393, 201});
  row("Label3", {16, 16, 46, 13}, "Диаметр");
  row("Label4", {72, 16, 34, 13}, "Кол-во");
  row("Label5", {128, 16, 55, 13}, "Длина, мм");
  row("Label6", {224, 16, 73, 13}, "Площадь, см2");
  row("Label7", {304, 16, 50, 13}, "Масса, кг");
  row("cbDiam1", {16, 32, 49, 21});
  row("cbKol2", {72, 56, 49, 21});
  row("eLen3", {128, 80, 65, 21});
  row("eAs4", {224, 104, 73, 21});
  row("eM5", {304, 128, 73, 21});
  row("eAs", {224, 168, 73, 21});
  row("eM", {304, 168, 73, 21});
  row("GroupBox3", {8, 10, 401, 73});
  row("Label1", {16, 24, 69, 13}, "Класс бетона");
  row("Label2", {96, 24, 166, 13}, "Марка по удобоукладываемости");
  row("cbBeton", {16, 40, 73, 21});
  row("cbPlastic", {96, 40, 169, 21});
  row("cbArm", {272, 40, 97, 17});
  row("GroupBox1", {8, 90, 401, 129});
  row("lefck", {16, 24, 49, 21});
  row("lefctk005", {16, 48, 49, 21});
  row("lefctk095", {16, 72, 49, 21});
  row("lefcgcube", {152, 24, 49, 21});
  row("lefcm", {152, 48, 49, 21});
  row("lefctm", {152, 72, 49, 21});
  row("leYc", {288, 24, 49, 21});
  row("lefcd", {288, 48, 49, 21});
  row("lefctd", {288, 72, 49, 21});
  row("leEcm", {16, 96, 49, 21});
  // Captions start with a space, kept as part of their expected text.
  row("lefckLabel", {68, 28, 47, 13}, " fck, МПа");
  row("lefctk005Label", {68, 52, 74, 13}, " fctk,0.05, МПа");
  row("lefcgcubeLabel", {204, 28, 76, 13}, " fcG,cube, МПа");
  row("leYcLabel", {340, 28, 16, 13}, " Yc");
  row("leEcmLabel", {68, 100, 50, 13}, " Ecm, ГПа");
  row("Image1", {8, 8, 120, 120});
  row("Label8", {144, 8, 265, 121});
  row("Bevel1", {8, 8, 401, 161});
  row("Label9", {248, 184, 161, 13});
  row("Label10", {274, 200, 135, 13});
}

// Places and heights as laid out; a caption may only be wider than given,
// where the font in use needs it.
void StartupTest::places() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, text);
  DesktopLog log;
  // Without a contact address or web site, whose texts may need more room.
  auto w = MakeWindow(',', log, ui::Maker{});
  auto* widget = w->findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  const QRect g = widget->geometry();
  QCOMPARE(g.topLeft(), rect.topLeft());
  QCOMPARE(g.height(), rect.height());
  // A label given a text must show exactly that text and may be wider than listed; any other
  // widget, including Label9, which is listed without a text, must match its width exactly, here
  // 161.
  if (auto* label = qobject_cast<QLabel*>(widget); label && !text.isEmpty()) {
    QCOMPARE(label->text(), text);
    QVERIFY(g.width() >= rect.width());
  } else {
    QCOMPARE(g.width(), rect.width());
  }
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
