// The key filter of the count and length fields: digits and backspace pass,
// every other typed character is discarded with a beep, keys that type no
// character pass.
#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;

// One key press: key, modifiers and the text it types.
struct Press {
  // An int rather than a Qt::Key, so a row can pass a raw code point as the key, as the Cyrillic
  // row does with 0x0436.
  int key;
  Qt::KeyboardModifiers modifiers;
  // The text the event reports. Rows pair one key with different texts; Ctrl+V appears once with a
  // control character and once with none, and both must beep.
  QString text;
};
// Needed so that QTest::addColumn<Press> and QFETCH can carry the struct through the data table.
Q_DECLARE_METATYPE(Press)

class KeysTest : public QObject {
  Q_OBJECT

 private slots:
  void filter_data();
  void filter();
  void tabMovesFocusWithoutBeep();
  void inputMethodCommit();
};

// Builds 26 cases, and each runs once for a count field and once for a length field, 52 rows in
// all. Every case starts from "10" with the cursor at the end.
void KeysTest::filter_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<Press>("press");
  QTest::addColumn<QString>("after");  // field text, from "10" with the cursor at its end
  QTest::addColumn<int>("beeps");
  // The row name joins the field and the case, for example "eLen1: digit", so a failure names
  // both.
  const auto rows = [](const char* field) {
    const auto row = [&](const char* what, Press p, const QString& after, int beeps) {
      QTest::newRow(
          qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(field), QLatin1String(what))))
          << QString::fromLatin1(field) << p << after << beeps;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The digit goes in at the cursor after "10", giving "107" and no beep.
    row("digit", {Qt::Key_7, none, "7"}, "107", 0);
    row("zero", {Qt::Key_0, none, "0"}, "100", 0);
    row("letter", {Qt::Key_A, none, "a"}, "10", 1);
    row("Cyrillic letter", {0x0436, none, QStringLiteral("ж")}, "10", 1);
    row("comma", {Qt::Key_Comma, none, ","}, "10", 1);
    row("full stop", {Qt::Key_Period, none, "."}, "10", 1);
    row("minus", {Qt::Key_Minus, none, "-"}, "10", 1);
    row("plus", {Qt::Key_Plus, none, "+"}, "10", 1);
    row("space", {Qt::Key_Space, none, " "}, "10", 1);
    row("Enter", {Qt::Key_Return, none, "\r"}, "10", 1);
    row("keypad Enter", {Qt::Key_Enter, Qt::KeypadModifier, "\r"}, "10", 1);
    row("Escape", {Qt::Key_Escape, none, "\x1b"}, "10", 1);
    // The clipboard holds "5", so a paste that got through would show "105" instead of "10".
    row("Ctrl+V does not paste", {Qt::Key_V, Qt::ControlModifier, "\x16"}, "10", 1);
    row("Ctrl+V with no text", {Qt::Key_V, Qt::ControlModifier, ""}, "10", 1);
    row("Ctrl+A", {Qt::Key_A, Qt::ControlModifier, "\x01"}, "10", 1);
    row("Ctrl+Z", {Qt::Key_Z, Qt::ControlModifier, "\x1a"}, "10", 1);
    // The chord still carries the text "5", yet it must neither insert the digit nor beep.
    row("Ctrl+5 types nothing", {Qt::Key_5, Qt::ControlModifier, "5"}, "10", 0);
    row("Ctrl+comma types nothing", {Qt::Key_Comma, Qt::ControlModifier, ","}, "10", 0);
    row("Ctrl+[ types ESC", {Qt::Key_BracketLeft, Qt::ControlModifier, "\x1b"}, "10", 1);
    row("Ctrl+Backspace types DEL", {Qt::Key_Backspace, Qt::ControlModifier, "\x7f"}, "10", 1);
    row("Ctrl+Enter", {Qt::Key_Return, Qt::ControlModifier, ""}, "10", 1);
    // Removes the character before the cursor, "10" becoming "1", with no beep.
    row("backspace", {Qt::Key_Backspace, none, "\b"}, "1", 0);
    row("left arrow", {Qt::Key_Left, none, ""}, "10", 0);
    row("Home", {Qt::Key_Home, none, ""}, "10", 0);
    row("End", {Qt::Key_End, none, ""}, "10", 0);
    // With the cursor at the end there is nothing to delete, and the "\x7f" text it carries must
    // not count as a refused character.
    row("Delete at the end", {Qt::Key_Delete, none, "\x7f"}, "10", 0);
  };
  rows("cbKol1");
  rows("eLen1");
}

void KeysTest::filter() {
  QFETCH(QString, field);
  QFETCH(Press, press);
  QFETCH(QString, after);
  QFETCH(int, beeps);
  DesktopLog log;
  auto w = MakeWindow(',', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QGuiApplication::clipboard()->setText(QStringLiteral("5"));
  QWidget* target = w->findChild<QWidget*>(field);
  // A count field is a combo box whose text lives in its line edit, while a length field is the
  // line edit itself. The cast is chosen by the name prefix alone.
  QLineEdit* edit = field.startsWith(QLatin1String("cbKol"))
                        ? static_cast<QComboBox*>(target)->lineEdit()
                        : static_cast<QLineEdit*>(target);
  edit->setText(QStringLiteral("10"));
  target->setFocus();
  // Puts the cursor after "10" without selecting it, so a digit appends and nothing is replaced.
  edit->end(false);
  QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, press.text);
  // Press and release go to target, which for a count field is the combo box and not its inner
  // edit.
  QApplication::sendEvent(target, &event);
  QKeyEvent release(QEvent::KeyRelease, press.key, press.modifiers, press.text);
  QApplication::sendEvent(target, &release);
  QCOMPARE(edit->text(), after);
  QCOMPARE(log.beeps, beeps);
}

// Tab from row 1's length must land on row 2's diameter and then on row 2's count. Nothing may
// beep.
void KeysTest::tabMovesFocusWithoutBeep() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  w->Rows()[0].length->setFocus();
  QTest::keyClick(w->Rows()[0].length, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), w->Rows()[1].diameter);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  const QWidget* focus = QApplication::focusWidget();
  // The focus may sit on the count combo or on its inner line edit, so either one passes.
  QVERIFY(focus == w->Rows()[1].count || focus->parentWidget() == w->Rows()[1].count);
  QCOMPARE(log.beeps, 0);
}

// Runs without showing the window. Row 2's length is expected to start as "1000".
void KeysTest::inputMethodCommit() {
  DesktopLog log;
  auto w = MakeWindow('.', log);
  QInputMethodEvent letters;
  letters.setCommitString(QStringLiteral("жж"));
  QApplication::sendEvent(w->Rows()[1].length, &letters);
  // A commit of two refused characters is dropped whole and beeps once, not once per character.
  QCOMPARE(w->Rows()[1].length->text(), QStringLiteral("1000"));
  QCOMPARE(log.beeps, 1);
  QInputMethodEvent digits;
  digits.setCommitString(QStringLiteral("5"));
  QApplication::sendEvent(w->Rows()[1].length, &digits);
  // An all-digit commit goes in at the cursor, "1000" becoming "10005", and the beep count stays
  // at 1.
  QCOMPARE(w->Rows()[1].length->text(), QStringLiteral("10005"));
  QCOMPARE(log.beeps, 1);
}

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
