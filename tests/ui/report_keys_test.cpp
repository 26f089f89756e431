// The page menu and its three chords: on both working pages, from a right
// click, the menu key or Shift+F10 anywhere on the page (an edit field's own
// menu carries the page's entries after its own), each entry with its
// chord, each menu with accessible entries of its own; the chords work from
// anywhere in the window, count and length fields included, while every
// other chord still beeps there and the About page has none.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <optional>

#include "report_fixture.h"

using test_support::DesktopScript;
using test_support::MakeScriptedWindow;

namespace {

// The entries as a menu shows them on its left, without the chord that
// follows a tab.
QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) {
    if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);
  }
  return texts;
}

const QStringList kMenu{QStringLiteral("Копировать таблицу"),
                        QStringLiteral("Сохранить отчёт в PDF…"), QStringLiteral("Печать…")};

// What a popup menu held, read before it is closed (its entries go with it).
struct SeenMenu {
  QStringList entries;           // as shown on the left
  int separatorBeforePage = -1;  // the separator's place before the page's entries
};

SeenMenu Read(const QMenu* menu) {
  SeenMenu seen;
  const QList<QAction*> actions = menu->actions();
  seen.entries = Texts(actions);
  for (qsizetype i = 0; i + 1 < actions.size(); ++i) {
    if (actions[i]->isSeparator() && actions[i + 1]->text().startsWith(kMenu[0])) {
      seen.separatorBeforePage = static_cast<int>(i);
    }
  }
  return seen;
}

// Runs `request`, then `look` on the popup menu that it opened while the
// menu is open, and closes the menu; false when no menu opened. A menu that
// runs its own event loop is looked at from inside it.
bool WithOpenMenu(const std::function<void()>& request, const std::function<void(QMenu*)>& look) {
  bool seen = false;
  const auto visit = [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (seen || !menu) return;
    seen = true;
    look(menu);
    menu->close();
  };
  QTimer::singleShot(0, visit);
  request();
  QApplication::processEvents();
  visit();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return seen;
}

// A context menu request for `target` at `at`, as the mouse or the menu key
// makes one.
std::function<void()> Request(QWidget* target, QContextMenuEvent::Reason reason, QPoint at) {
  return [=] {
    QContextMenuEvent event(reason, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
  };
}

// The entries of the menu that `request` opens; nullopt when none opens.
std::optional<SeenMenu> MenuOpenedBy(const std::function<void()>& request) {
  SeenMenu seen;
  if (!WithOpenMenu(request, [&seen](QMenu* menu) { seen = Read(menu); })) return std::nullopt;
  return seen;
}

// The last `n` entries of a menu.
QStringList Last(const QStringList& entries, qsizetype n) {
  return entries.mid(std::max<qsizetype>(0, entries.size() - n));
}

}  // namespace

class ReportKeysTest : public QObject {
  Q_OBJECT

 private slots:
  void menuOnEachWorkingPage();
  void rightClickOpensThePageMenu();
  void entriesShowTheirChords();
  void eachMenuHasAccessibleEntriesOfItsOwn();
  void keysOpenTheMenuFromEveryControl_data();
  void keysOpenTheMenuFromEveryControl();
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

void ReportKeysTest::rightClickOpensThePageMenu() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  const auto menuOn = [](QWidget* target, QPoint at) {
    const std::optional<SeenMenu> seen =
        MenuOpenedBy(Request(target, QContextMenuEvent::Mouse, at));
    return seen ? seen->entries : QStringList{QStringLiteral("<none>")};
  };
  QCOMPARE(menuOn(w->Panel1, {5, 5}), kMenu);
  QCOMPARE(menuOn(w->Rows()[2].diameter, {5, 5}), kMenu);  // a list is no edit field
  w->PageControl1->setCurrentWidget(w->TabSheet2);
  QCOMPARE(menuOn(w->GroupBox1, {200, 120}), kMenu);
  QCOMPARE(menuOn(w->cbArm, {5, 5}), kMenu);
  // Edit fields have their own menus, with the page's entries at the end.
  const QStringList fieldMenu = menuOn(w->lefcd, {5, 5});
  QVERIFY2(fieldMenu.size() > kMenu.size() + 3 && Last(fieldMenu, kMenu.size()) == kMenu &&
               !fieldMenu.mid(0, fieldMenu.size() - kMenu.size()).contains(kMenu[0]),
           qPrintable(fieldMenu.join('|')));
  w->PageControl1->setCurrentWidget(w->TabSheet1);
  const QStringList lengthMenu = menuOn(w->Rows()[0].length, {5, 5});
  QVERIFY2(lengthMenu.size() > kMenu.size() + 3 && Last(lengthMenu, kMenu.size()) == kMenu,
           qPrintable(lengthMenu.join('|')));
  // The page tabs and the About page have no page menu for the mouse.
  QCOMPARE(menuOn(w->PageControl1->tabBar(), {5, 5}), QStringList{"<none>"});
  w->PageControl1->setCurrentWidget(w->TabSheet3);
  QCOMPARE(menuOn(w->TabSheet3, {5, 5}), QStringList{"<none>"});
  QCOMPARE(s.beeps, 0);
}

// Each entry shows its chord after a tab, as Qt's own menus do, so that a
// screen reader says it with the entry; in a field's menu too.
void ReportKeysTest::entriesShowTheirChords() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  const QStringList chords{"Ctrl+Shift+C", "Ctrl+S", "Ctrl+P"};
  for (QWidget* target : {static_cast<QWidget*>(w->Panel1), static_cast<QWidget*>(w->eAs)}) {
    const bool opened =
        WithOpenMenu(Request(target, QContextMenuEvent::Mouse, {5, 5}), [&](QMenu* menu) {
          const qsizetype first = menu->actions().size() - kMenu.size();
          for (qsizetype i = 0; i < kMenu.size(); ++i) {
            QCOMPARE(menu->actions()[first + i]->text(),
                     kMenu[i] + QLatin1Char('\t') +
                         QKeySequence(chords[i]).toString(QKeySequence::NativeText));
            QAccessibleInterface* entry =
                QAccessible::queryAccessibleInterface(menu)->child(static_cast<int>(first + i));
            QVERIFY(entry);
            QVERIFY2(entry->text(QAccessible::Name).endsWith(chords[i]),
                     qPrintable(entry->text(QAccessible::Name)));
          }
        });
    QVERIFY(opened);
  }
}

// A screen reader finds a menu's entries through the menu: each entry's
// parent is the menu open now and its place is its place there, every time
// the menu opens (Qt keeps one accessible entry for an action, made for the
// first menu that showed it).
void ReportKeysTest::eachMenuHasAccessibleEntriesOfItsOwn() {
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  for (QWidget* target : {static_cast<QWidget*>(w->Panel1), static_cast<QWidget*>(w->Panel1),
                          static_cast<QWidget*>(w->eM), static_cast<QWidget*>(w->Panel1)}) {
    const bool opened =
        WithOpenMenu(Request(target, QContextMenuEvent::Keyboard, {5, 5}), [](QMenu* menu) {
          QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
          QCOMPARE(list->childCount(), static_cast<int>(menu->actions().size()));
          for (int i = 0; i < list->childCount(); ++i) {
            QAccessibleInterface* entry = list->child(i);
            QVERIFY(entry && entry->isValid());
            QCOMPARE(entry->parent()->object(), static_cast<QObject*>(menu));
            QCOMPARE(list->indexOfChild(entry), i);
          }
        });
    QVERIFY(opened);
    if (QTest::currentTestFailed()) return;
  }
}

void ReportKeysTest::keysOpenTheMenuFromEveryControl_data() {
  QTest::addColumn<int>("page");
  QTest::addColumn<QString>("focus");  // object name; cbKol's focus is its line edit
  QTest::addColumn<QString>("key");    // "Menu" or "Shift+F10"
  QTest::addColumn<QString>("menu");   // "page", "field" or "none"
  const struct {
    int page;
    const char* focus;
    const char* menu;
  } controls[] = {
      {0, "cbDiam2", "page"},      {0, "cbKol1", "field"}, {0, "eLen3", "field"},
      {0, "eAs2", "field"},        {0, "eM", "field"},     {0, "PageControl1", "page"},
      {1, "lefck", "field"},       {1, "leYc", "field"},   {1, "cbBeton", "page"},
      {1, "cbPlastic", "page"},    {1, "cbArm", "page"},   {1, "PageControl1", "page"},
      {2, "PageControl1", "none"},
  };
  for (const auto& c : controls) {
    for (const char* key : {"Menu", "Shift+F10"}) {
      QTest::addRow("page %d %s %s", c.page, c.focus, key) << c.page << c.focus << key << c.menu;
    }
  }
}

// The menu key (the desktop sends the control with the focus a context menu
// request from the keyboard) and Shift+F10 open the page menu from every
// control of a working page, the page tabs included, and a field's own menu
// in an edit field, with the page's entries after a separator.
void ReportKeysTest::keysOpenTheMenuFromEveryControl() {
  QFETCH(int, page);
  QFETCH(QString, focus);
  QFETCH(QString, key);
  QFETCH(QString, menu);
  DesktopScript s;
  auto w = MakeScriptedWindow(',', s);
  w->show();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  w->PageControl1->setCurrentIndex(page);
  QWidget* named = w->findChild<QWidget*>(focus);
  QVERIFY(named);
  named->setFocus();
  QWidget* target = QApplication::focusWidget();
  QVERIFY(target == named || named->isAncestorOf(target) || target->focusProxy() == named);

  const std::function<void()> press =
      key == QLatin1String("Menu")
          ? Request(target, QContextMenuEvent::Keyboard,
                    target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center())
          : std::function<void()>(
                [target] { QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier); });
  const std::optional<SeenMenu> seen = MenuOpenedBy(press);

  QCOMPARE(s.beeps, 0);
  if (menu == QLatin1String("none")) {
    QVERIFY(!seen);
    return;
  }
  QVERIFY(seen);
  if (menu == QLatin1String("page")) {
    QCOMPARE(seen->entries, kMenu);
    return;
  }
  // The field's own entries, a separator, then the page's.
  QVERIFY2(seen->entries.size() > kMenu.size() + 3, qPrintable(seen->entries.join('|')));
  QCOMPARE(Last(seen->entries, kMenu.size()), kMenu);
  QVERIFY(!seen->entries.mid(0, seen->entries.size() - kMenu.size()).contains(kMenu[0]));
  QVERIFY(seen->separatorBeforePage > 0);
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
