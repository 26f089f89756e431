// A value pasted into a count or length field by every way a field takes a
// paste: a spreadsheet's single cell ("6000\n", "6000\r\n", "6000\t") gives
// the value, and every other text is read as it stands.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;

namespace {

enum class Way { ShiftInsert, ContextMenu, MiddleButton, Drop };

// The line edit that shows a count or length field's text.
QLineEdit* EditOf(QWidget* field) {
  if (auto* list = qobject_cast<QComboBox*>(field)) return list->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

// A point inside the edit, right of its text: a click or drop there puts the
// cursor at the end.
QPoint RightEnd(const QLineEdit* edit) { return {edit->width() - 3, edit->height() / 2}; }

// Pastes `text` into `field` the given way. The keys go to the focused
// field, as a keyboard sends them; the selection clipboard is used for the
// middle button.
bool Paste(QWidget* field, Way way, const QString& text) {
  QLineEdit* edit = EditOf(field);
  QClipboard* clipboard = QGuiApplication::clipboard();
  switch (way) {
    case Way::ShiftInsert:
      clipboard->setText(text);
      field->setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case Way::ContextMenu: {
      clipboard->setText(text);
      QContextMenuEvent event(QContextMenuEvent::Mouse, RightEnd(edit),
                              edit->mapToGlobal(RightEnd(edit)));
      QApplication::sendEvent(edit, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return false;
      // The entry as Qt names it, "&Paste" and its keys, in the user's language.
      QAction* paste = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) paste = action;
      }
      if (!paste || !paste->isEnabled()) return false;
      paste->trigger();
      menu->close();
      return true;
    }
    case Way::MiddleButton:
      clipboard->setText(text, QClipboard::Selection);
      QTest::mouseClick(edit, Qt::MiddleButton, {}, RightEnd(edit));
      return true;
    case Way::Drop: {
      // A drag enters the field, moves in it and is dropped there.
      QMimeData data;
      data.setText(text);
      const QPoint at = RightEnd(edit);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &enter);
      QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &move);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drop);
      return enter.isAccepted() && drop.isAccepted();
    }
  }
  return false;
}

const char* NameOf(Way way) {
  switch (way) {
    case Way::ShiftInsert:
      return "Shift+Insert";
    case Way::ContextMenu:
      return "context menu";
    case Way::MiddleButton:
      return "middle button";
    case Way::Drop:
      return "drop";
  }
  return "";
}

// A shown window with row 1 at diameter 25 mm (4.909 cm2, 3.84 kg/m) and
// the field to paste into holding "0": a count with the length at 1000, or
// a length with the count at 1. Replacing ways paste over the selected text,
// the middle button and a drop insert at the end, after the "0".
std::unique_ptr<ui::TFMain> Window(DesktopLog& log, const QString& field) {
  auto w = MakeWindow('.', log);
  w->show();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w.get())) return nullptr;
  const ui::CalculatorRow& row = w->Rows()[0];
  row.diameter->setCurrentIndex(12);
  row.count->setEditText(field == QLatin1String("eLen1") ? QStringLiteral("1")
                                                         : QStringLiteral("0"));
  row.length->setText(field == QLatin1String("eLen1") ? QStringLiteral("0")
                                                      : QStringLiteral("1000"));
  EditOf(w->findChild<QWidget*>(field))->selectAll();
  return w;
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class PasteTest : public QObject {
  Q_OBJECT

 private slots:
  void spreadsheetCell_data();
  void spreadsheetCell();
  void otherTextsAsBefore_data();
  void otherTextsAsBefore();
};

void PasteTest::spreadsheetCell_data() {
  QTest::addColumn<Way>("way");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("value");  // what the field holds, the "0" before it left out
  QTest::addColumn<QString>("area");
  QTest::addColumn<QString>("mass");
  const struct {
    const char* field;
    const char* value;
    const char* area;
    const char* mass;
  } fields[] = {
      {"cbKol1", "12", "58.908", "46.080"},  // 12 bars of 1000 mm
      {"eLen1", "6000", "4.909", "23.040"},  // one bar of 6000 mm
  };
  const struct {
    const char* name;
    const char* end;
  } cells[] = {{"LF", "\n"}, {"CR LF", "\r\n"}, {"tab", "\t"}, {"tab LF", "\t\n"}};
  for (const Way way : {Way::ShiftInsert, Way::ContextMenu, Way::MiddleButton, Way::Drop}) {
    for (const auto& f : fields) {
      for (const auto& cell : cells) {
        QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3").arg(NameOf(way), f.field, cell.name)))
            << way << QString::fromLatin1(f.field) << QString::fromLatin1(f.value) + cell.end
            << QString::fromLatin1(f.value) << QString::fromLatin1(f.area)
            << QString::fromLatin1(f.mass);
      }
    }
  }
}

void PasteTest::spreadsheetCell() {
  QFETCH(Way, way);
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, value);
  QFETCH(QString, area);
  QFETCH(QString, mass);
  if (way == Way::MiddleButton && !QGuiApplication::clipboard()->supportsSelection()) {
    QSKIP("this platform has no selection clipboard");
  }
  DesktopLog log;
  auto w = Window(log, field);
  QVERIFY(w);
  QWidget* target = w->findChild<QWidget*>(field);
  QVERIFY(Paste(target, way, pasted));
  const bool inserts = way == Way::MiddleButton || way == Way::Drop;
  QCOMPARE(EditOf(target)->text(), inserts ? u'0' + value : value);
  QCOMPARE(w->Rows()[0].area->text(), area);
  QCOMPARE(w->Rows()[0].mass->text(), mass);
  QCOMPARE(w->eM->text(), mass);
  QCOMPARE(log.beeps, 0);
}

void PasteTest::otherTextsAsBefore_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("mass");
  // Row 1: 25 mm; a count pasted with the length at 1000, a length with
  // the count at 1.
  const auto row = [](const char* name, const char* field, const char* pasted, const char* shown,
                      const char* mass) {
    QTest::newRow(name) << QString::fromLatin1(field) << QString::fromUtf8(pasted)
                        << QString::fromUtf8(shown) << QString::fromLatin1(mass);
  };
  row("two cells", "cbKol1", "12\n13\n", "0", "0.000");
  row("two cells in a row", "eLen1", "6000\t7000", "0", "0.000");
  row("tab before", "cbKol1", "\t12", "0", "0.000");
  row("line break before", "eLen1", "\n6000", "0", "0.000");
  row("space kept", "cbKol1", "12 \n", "12 ", "46.080");
  row("paragraph separator", "eLen1", "6000\u2029", "0", "0.000");
  row("vertical tab", "eLen1", "6000\v", "0", "0.000");
  row("only a line break", "cbKol1", "\n", "0", "0.000");
  row("plain value", "eLen1", "6000", "6000", "23.040");
}

// Only line breaks and tabs at the end are dropped: anything else that
// ReadNumber rejects still resets the field to "0".
void PasteTest::otherTextsAsBefore() {
  QFETCH(QString, field);
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  QFETCH(QString, mass);
  DesktopLog log;
  auto w = Window(log, field);
  QVERIFY(w);
  QWidget* target = w->findChild<QWidget*>(field);
  QVERIFY(Paste(target, Way::ContextMenu, pasted));
  QCOMPARE(EditOf(target)->text(), shown);
  QCOMPARE(w->Rows()[0].mass->text(), mass);
  QCOMPARE(log.beeps, 0);
}

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
