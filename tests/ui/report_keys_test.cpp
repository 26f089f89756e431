// The page menu and its three chords: on both working pages, from a right
// click anywhere outside an edit field, and from anywhere in the window,
// count and length fields included, while every other chord still beeps
// there and the About page has none.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include "report_fixture.h"

using test_support::DesktopScript;
using test_support::MakeScriptedWindow;

namespace {

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) {
    if (!a->isSeparator()) texts << a->text();
  }
  return texts;
}

const QStringList kMenu{QStringLiteral("Копировать таблицу"),
                        QStringLiteral("Сохранить отчёт в PDF…"), QStringLiteral("Печать…")};

}  // namespace

class ReportKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void menuOnEachWorkingPage();
  void rightClickOutsideFieldsOpensThePageMenu();
  void shortcutsFromAnywhere_data();
  void shortcutsFromAnywhere();
  void otherChordsInFieldsStillBeep_data();
  void otherChordsInFieldsStillBeep();
  void aboutPageHasNoReport();
};

void ReportKeysTest::menuOnEachWorkingPage() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  for (QWidget* page : {w->TabSheet1, w->TabSheet2}) {
    QCOMPARE(page->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(Texts(page->actions()), kMenu);
    QStringList shortcuts;
    for (const QAction* a : page->actions()) {
      shortcuts << a->shortcut().toString(QKeySequence::PortableText);
      QVERIFY(a->isShortcutVisibleInContextMenu());
    }
    QCOMPARE(shortcuts, (QStringList{"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"}));
  }
  QCOMPARE(w->TabSheet3->contextMenuPolicy(), Qt::DefaultContextMenu);
  QVERIFY(w->TabSheet3->actions().isEmpty());
}

void ReportKeysTest::rightClickOutsideFieldsOpensThePageMenu() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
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
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    if (auto* left = QApplication::activePopupWidget()) {  // a field's own menu is not modal
      seen = Texts(left->actions());
      left->close();
    }
    return seen;
  };
  QCOMPARE(menuOn(w->Panel1, {5, 5}), kMenu);
  QCOMPARE(menuOn(w->Rows()[2].diameter, {5, 5}), kMenu);  // a list is no edit field
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  QCOMPARE(menuOn(w->GroupBox1, {200, 120}), kMenu);
  QCOMPARE(menuOn(w->cbArm, {5, 5}), kMenu);
  // Edit fields keep their own menus.
  const QStringList fieldMenu = menuOn(w->lefcd, {5, 5});
  QVERIFY2(!fieldMenu.contains(kMenu[0]) && fieldMenu.size() > 3, qPrintable(fieldMenu.join('|')));
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  const QStringList lengthMenu = menuOn(w->Rows()[0].length, {5, 5});
  QVERIFY2(!lengthMenu.contains(kMenu[0]) && lengthMenu.size() > 3,
           qPrintable(lengthMenu.join('|')));
  QCOMPARE(s.beeps, 0);
}

void ReportKeysTest::shortcutsFromAnywhere_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("focus");  // object name; cbKol types into its line edit
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("effect");
  const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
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

void ReportKeysTest::shortcutsFromAnywhere() {
  QFETCH(int, page);
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, effect);
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  w->PageControl1->setCurrentIndex(page);
  QWidget* named = w->findChild<QWidget*>(focus);
  QVERIFY(named);
  named->setFocus();
  // Keys go where the focus is: a count list's own line, the page tabs' bar.
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target == named || named->isAncestorOf(target) || target->focusProxy() == named);
  auto* box = qobject_cast<QComboBox*>(named);
  auto* edit = box && box->isEditable() ? box->lineEdit() : qobject_cast<QLineEdit*>(named);
  const QString before = edit ? edit->text() : QString();
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  QCOMPARE(s.beeps, 0);
  if (edit) QCOMPARE(edit->text(), before);
  QCOMPARE(QGuiApplication::clipboard()->text() != QStringLiteral("untouched"), effect == "copy");
  QCOMPARE(s.suggested.size(), effect == "save" ? 1 : 0);
  QCOMPARE(s.printDialogs, effect == "print" ? 1 : 0);
}

void ReportKeysTest::otherChordsInFieldsStillBeep_data() {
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

void ReportKeysTest::otherChordsInFieldsStillBeep() {
  QFETCH(QString, field);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  QWidget* named = w->findChild<QWidget*>(field);
  auto* box = qobject_cast<QComboBox*>(named);
  auto* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(named);
  edit->setText(QStringLiteral("10"));
  named->setFocus();
  QWidget* target = QApplication::focusWidget();
  QGuiApplication::clipboard()->setText(QStringLiteral("untouched"));

  QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

  QCOMPARE(s.beeps, 1);
  QCOMPARE(edit->text(), QStringLiteral("10"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("untouched"));
  QVERIFY(s.suggested.isEmpty());
  QCOMPARE(s.printDialogs, 0);
}

void ReportKeysTest::aboutPageHasNoReport() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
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

QTEST_MAIN(ReportKeysTest)
#include "report_keys_test.moc"
