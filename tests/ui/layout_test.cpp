// What a user and a screen reader meet: captions that fit the font in use,
// no control over its neighbour, the focus order, hints and accessible names.
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;

class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void fontIsTheWindowFont();
  void captionsFit();
  void noControlOverlapsItsNeighbour();
  void focusOrder_data();
  void focusOrder();
  void hintsOnLabelledEditsOnly();
  void accessibility_data();
  void accessibility();
};

// QFontInfo reports the family that was actually resolved, not the one requested. The check passes
// only if one of the two listed families matched, and it prints the family on failure.
void LayoutTest::fontIsTheWindowFont() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  const QFontInfo info(w->Label2->font());
  QVERIFY2(info.family() == QStringLiteral("MS Sans Serif") ||
               info.family() == QStringLiteral("Liberation Sans"),
           qPrintable(info.family()));
  QCOMPARE(w->lefck->font().pointSize(), 8);
}

// Every caption, entry and text fits its control with the font in use.
void LayoutTest::captionsFit() {
  DesktopLog log;
  auto w = MakeWindow(',', log);
  // Before measuring, these put long values into the class list, count, length and diameter, so
  // the shown results are at their widest.
  w->cbBeton->setCurrentIndex(14);
  w->Rows()[0].count->setEditText(QStringLiteral("10"));
  w->Rows()[0].length->setText(QStringLiteral("1000000"));
  w->Rows()[0].diameter->setCurrentIndex(22);  // the widest results the page shows
  for (QLabel* label : w->findChildren<QLabel*>()) {
    // Wrapped and empty labels are skipped here. Label8 wraps, and it is measured separately
    // below.
    if (label->wordWrap() || label->text().isEmpty()) continue;
    // The text is compared with contentsRect, which excludes the frame and margins.
    QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
             qPrintable(label->objectName()));
    // Allows the label's height to fall one pixel short of the font height.
    QVERIFY(label->fontMetrics().height() <= label->height() + 1);
  }
  const QFontMetrics m = w->Label8->fontMetrics();
  // The rectangle takes the label's width and a 1000-pixel height, so the result gives the height
  // the wrapped text needs.
  const QRect needed =
      m.boundingRect(QRect(0, 0, w->Label8->width(), 1000), Qt::TextWordWrap, w->Label8->text());
  QVERIFY(needed.height() <= w->Label8->height());
  // Takes the edit-field rectangle from the style and checks every entry of the list, not only the
  // current one.
  for (QComboBox* list : w->findChildren<QComboBox*>()) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
      QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
               qPrintable(list->objectName() + ": " + list->itemText(i)));
    }
  }
  // Strict less-than with 4 pixels spare. The message adds the parent's name, so a combo's inner
  // edit is identified by its combo.
  for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
    QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->width() - 4,
             qPrintable(edit->objectName() + edit->parent()->objectName()));
  }
  // The check box's size hint covers its indicator and caption, and it must fit the given width.
  const auto box = w->cbArm;
  QVERIFY(box->sizeHint().width() <= box->width());
}

void LayoutTest::noControlOverlapsItsNeighbour() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  // Checks only the direct child widgets of these four containers.
  for (QWidget* parent : {static_cast<QWidget*>(w->Panel1), static_cast<QWidget*>(w->GroupBox3),
                          static_cast<QWidget*>(w->GroupBox1), w->TabSheet3}) {
    QList<QWidget*> children;
    for (QObject* o : parent->children()) {
      auto* c = qobject_cast<QWidget*>(o);
      // Leaves out Bevel1 and any child that is a window of its own.
      if (c && c != w->Bevel1 && !c->isWindow()) children << c;
    }
    for (int i = 0; i < children.size(); ++i) {
      // Each child must lie inside its parent. Every pair of children is then tested, n*(n-1)/2
      // comparisons.
      QVERIFY(parent->rect().contains(children[i]->geometry()));
      for (int j = i + 1; j < children.size(); ++j) {
        QVERIFY2(!children[i]->geometry().intersects(children[j]->geometry()),
                 qPrintable(children[i]->objectName() + " / " + children[j]->objectName()));
      }
    }
  }
}

// Each order list starts and ends with the same name, which proves that Tab wraps round. On the
// calculator page that means diameter, count and length for rows 1 to 5, then area and mass for
// each row, the totals, and the tab bar.
void LayoutTest::focusOrder_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QStringList>("order");
  QStringList calculator;
  for (int i = 1; i <= 5; ++i)
    calculator << QStringLiteral("cbDiam%1").arg(i) << QStringLiteral("cbKol%1").arg(i)
               << QStringLiteral("eLen%1").arg(i);
  for (int i = 1; i <= 5; ++i)
    calculator << QStringLiteral("eAs%1").arg(i) << QStringLiteral("eM%1").arg(i);
  calculator << "eAs"
             << "eM"
             << "qt_tabwidget_tabbar"
             << "cbDiam1";
  QTest::newRow("calculator") << 0 << calculator;
  QTest::newRow("concrete") << 1 << QStringList{"lefck",     "lefctk005",
                                                "lefctk095", "lefcgcube",
                                                "lefcm",     "lefctm",
                                                "leYc",      "lefcd",
                                                "lefctd",    "leEcm",
                                                "cbBeton",   "cbPlastic",
                                                "cbArm",     "qt_tabwidget_tabbar",
                                                "lefck"};
}

// Tab walks the page's controls in order, then the page tabs, and round.
void LayoutTest::focusOrder() {
  QFETCH(int, page);
  QFETCH(QStringList, order);
  DesktopLog log;
  auto w = MakeWindow('.', log);
  w->PageControl1->setCurrentIndex(page);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // Starts from the first name; each Tab must then reach the next name in the list.
  w->findChild<QWidget*>(order.front())->setFocus();
  for (const QString& next : order.mid(1)) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // A combo's inner line edit has an empty object name, so the combo's own name is compared
    // instead.
    if (focus->objectName().isEmpty()) focus = focus->parentWidget();  // a combo's edit
    QCOMPARE(focus->objectName(), next);
  }
  // Ctrl+Tab switches pages from any control, a list included.
  w->findChild<QWidget*>(order.front())->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  // Ctrl+Tab moves to the following page, modulo three pages; from page 1 it reaches page 2.
  QCOMPARE(w->PageControl1->currentIndex(), (page + 1) % 3);
  // Restores the page so that the arrow-key check starts from the same place.
  w->PageControl1->setCurrentIndex(page);
  // Switching pages from the keyboard: the tab bar takes arrow keys.
  w->PageControl1->tabBar()->setFocus();
  QTest::keyClick(w->PageControl1->tabBar(), Qt::Key_Right);
  QCOMPARE(w->PageControl1->currentIndex(), (page + 1) % 3);
  // None of the keys in this walk may beep.
  QCOMPARE(log.beeps, 0);
}

void LayoutTest::hintsOnLabelledEditsOnly() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  QStringList withHints;
  // Collects every widget with a non-empty tool tip. Sorting both lists makes the comparison
  // ignore order, so the set must be exactly these ten edits.
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->toolTip().isEmpty()) withHints << c->objectName();
  }
  withHints.sort();
  QStringList expected{"lefck",  "lefctk005", "lefctk095", "lefcgcube", "lefcm",
                       "lefctm", "leYc",      "lefcd",     "lefctd",    "leEcm"};
  expected.sort();
  QCOMPARE(withHints, expected);
  QCOMPARE(w->leYc->toolTip(), QStringLiteral("коэффициент безопасности по бетону"));
  QCOMPARE(w->lefctk005->toolTip(),
           QStringLiteral(
               "5% квантиль статического распределения прочности бетона на осевое растяжение"));
}

void LayoutTest::accessibility_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("spoken");
  QTest::addColumn<int>("role");
  // The role is stored as an int, so the data column needs no metatype of its own.
  const auto row = [](const char* name, const char* spoken, QAccessible::Role role) {
    QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(spoken) << int(role);
  };
  row("cbDiam1", "Диаметр, группа 1", QAccessible::ComboBox);
  row("cbKol2", "Количество, группа 2", QAccessible::ComboBox);
  row("eLen3", "Длина в миллиметрах, группа 3", QAccessible::EditableText);
  row("eAs4", "Площадь в квадратных сантиметрах, группа 4", QAccessible::EditableText);
  row("eM5", "Масса в килограммах, группа 5", QAccessible::EditableText);
  row("eAs", "Площадь в квадратных сантиметрах, всего", QAccessible::EditableText);
  row("eM", "Масса в килограммах, всего", QAccessible::EditableText);
  row("cbBeton", "Класс бетона", QAccessible::ComboBox);
  row("cbPlastic", "Марка по удобоукладываемости", QAccessible::ComboBox);
  row("cbArm", "Железобетон", QAccessible::CheckBox);
  row("lefck", "fck в мегапаскалях", QAccessible::EditableText);
  row("lefctk005", "fctk,0.05 в мегапаскалях", QAccessible::EditableText);
  row("leYc", "γc", QAccessible::EditableText);
  row("leEcm", "Ecm в гигапаскалях", QAccessible::EditableText);
  row("Image1", "Эмблема программы", QAccessible::Graphic);
  row("FMain", "Лорит 1.0", QAccessible::Window);
  row("Panel1", "Арматурный калькулятор", QAccessible::Pane);
  row("Label10", "Сайт программы", QAccessible::Link);
}

void LayoutTest::accessibility() {
  QFETCH(QString, name);
  QFETCH(QString, spoken);
  QFETCH(int, role);
  DesktopLog log;
  auto w = MakeWindow(',', log);
  // findChild searches only children, so the window itself is matched by its own object name.
  QWidget* widget = name == w->objectName() ? w.get() : w->findChild<QWidget*>(name);
  QVERIFY(widget);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(a);
  QCOMPARE(a->text(QAccessible::Name), spoken);
  QCOMPARE(int(a->role()), role);
  // For a combo box: child 0 must be its drop-down view, and indexOfChild must map it back to 0.
  // Value and the text interface must both give the current text, and the focus action must be
  // offered.
  if (role == QAccessible::ComboBox) {
    // The drop-down list stays reachable, as with Qt's own combo box.
    QVERIFY(a->childCount() >= 1);
    QCOMPARE(a->child(0)->object(), static_cast<QObject*>(static_cast<QComboBox*>(widget)->view()));
    QCOMPARE(a->indexOfChild(a->child(0)), 0);
    QCOMPARE(a->text(QAccessible::Value), static_cast<QComboBox*>(widget)->currentText());
    QAccessibleTextInterface* shown = a->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->text(0, shown->characterCount()),
             static_cast<QComboBox*>(widget)->currentText());
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
  }
  // The description is checked against the tool tip only when the widget has one.
  if (!widget->toolTip().isEmpty()) {
    QCOMPARE(a->text(QAccessible::Description), widget->toolTip());
  }
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
