/*
 * Presents a QLineEdit to a screen reader as editable text, answering both the plain accessible
 * queries (name, value, state, relations) and Qt's text and editable-text interfaces from the line
 * edit's live text, cursor and selection. Reads of the text depend on the Normal echo mode, so
 * hidden input yields empty strings or -1 offsets. Writes go straight back into the line edit
 * through setText or its selection and cursor calls. The free helpers CaptionName and
 * SingleTextRun are also used by the combo box's accessible.
 */
#include "ui/accessible_edit.h"

#include <QFontMetrics>
#include <QValidator>

#include "ui/widgets.h"

namespace ui {

EditAccessible::EditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
  // The same controlling signals as Qt's own line edit.
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
  addControllingSignal(QStringLiteral("returnPressed()"));
}

QString EditAccessible::text(QAccessible::Text t) const {
  // For the value, Normal echo gives the text itself, the password modes one '*' per character
  // ("abc" -> "***"), and NoEcho nothing at all.
  if (t == QAccessible::Value) {
    if (ShowsText()) return Edit()->text();
    if (Edit()->echoMode() != QLineEdit::NoEcho) {
      return QString(Edit()->text().size(), QLatin1Char('*'));
    }
    return {};
  }
  // Only when no accessible name is set is the name taken from the base class's caption and passed
  // through CaptionName.
  if (t == QAccessible::Name && Edit()->accessibleName().isEmpty()) {
    return CaptionName(QAccessibleWidget::text(t));
  }
  return QAccessibleWidget::text(t);
}

// Trailing spaces go first, so a colon followed by layout spaces is still removed; only one colon
// goes, and spaces before it stay: "Длина :  " -> "Длина ".
QString CaptionName(QString caption) {
  while (caption.endsWith(QLatin1Char(' '))) caption.chop(1);
  if (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
  return caption;
}

void EditAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  // A copy is validated because validate may rewrite its argument; anything not Acceptable,
  // Intermediate included, is dropped without a word, and position 0 is only a starting place the
  // validator may move.
  QString value = text;
  if (const QValidator* validator = Edit()->validator()) {
    int position = 0;
    if (validator->validate(value, position) != QValidator::Acceptable) return;
  }
  Edit()->setText(value);
}

QAccessible::State EditAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.readOnly = Edit()->isReadOnly();
  s.editable = !Edit()->isReadOnly();
  // Any echo mode but Normal counts as a password field, matching the masking that text() applies.
  s.passwordEdit = !ShowsText();
  s.selectableText = true;
  return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> EditAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  // Drops every relation whose flags contain Label, so the caption reaches the reader only through
  // the name.
  found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  return found;
}

// With multiple inheritance each interface pointer differs from this, so the static_cast picks the
// matching base subobject.
void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

// A plain QLineEdit reports any selection, while a ui::Edit hides the one it marks as
// SelectedByFocus.
bool EditAccessible::HasReportedSelection() const {
  const auto* own = qobject_cast<const ui::Edit*>(Edit());
  return Edit()->hasSelectedText() && !(own && own->SelectedByFocus());
}

void EditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !HasReportedSelection()) return;
  *startOffset = Edit()->selectionStart();
  *endOffset = Edit()->selectionEnd();
}

int EditAccessible::selectionCount() const { return HasReportedSelection() ? 1 : 0; }

void EditAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void EditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Edit()->deselect();
}

void EditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // Qt takes a start and a length, so the end offset becomes a length (2..5 selects 3 characters);
  // indexes other than 0 are ignored.
  if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
}

int EditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString EditAccessible::text(int startOffset, int endOffset) const {
  if (startOffset > endOffset || !ShowsText()) return {};
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

QString EditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  if (!ShowsText()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  // An offset of -2 is taken as the cursor position before the base class walks the boundaries
  // over text(int, int).
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  if (!ShowsText()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString EditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int* startOffset, int* endOffset) const {
  if (!ShowsText()) {
    *startOffset = *endOffset = -1;
    return {};
  }
  if (offset == -2) offset = cursorPosition();
  return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

int EditAccessible::characterCount() const { return static_cast<int>(Edit()->text().size()); }

QRect EditAccessible::characterRect(int offset) const {
  const QString shown = text(offset, offset + 1);
  if (offset < 0 || shown.isEmpty()) return {};
  // The cursor's place, which takes the field's margins, alignment and
  // scrolling into account, moved by the advance between it and `offset`.
  const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QFontMetrics metrics(Edit()->font());
  const QString all = Edit()->text();
  // With the cursor at 3 and offset 1, x is the cursor's x less the advance of characters 1 and 2,
  // adv(left(1)) minus adv(left(3)).
  const int x = cursor.x() + metrics.horizontalAdvance(all.left(offset)) -
                metrics.horizontalAdvance(all.left(Edit()->cursorPosition()));
  const QRect local(x, cursor.y(), metrics.horizontalAdvance(shown), cursor.height());
  return {Edit()->mapToGlobal(local.topLeft()), local.size()};
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // Setting the end first and then the start scrolls the field so that the end comes into view,
  // then back toward the start, leaving the cursor at startIndex.
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

// An offset may equal count, the place after the last character: with count 5, offsets 0 to 5 give
// 0, 5 and 6 gives -1, -1; an empty text answers 0, 0 at offset 0.
QString SingleTextRun(int offset, int count, int* startOffset, int* endOffset) {
  if (offset < 0 || offset > count) {
    *startOffset = *endOffset = -1;
    return {};
  }
  *startOffset = 0;
  *endOffset = count;
  return {};
}

QString EditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // A line edit draws all its text in one format.
  return SingleTextRun(offset, characterCount(), startOffset, endOffset);
}

void EditAccessible::deleteText(int startOffset, int endOffset) {
  // Each edit rebuilds the whole string and passes it to setText, which clears the selection and
  // puts the cursor at the end.
  Edit()->setText(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void EditAccessible::insertText(int offset, const QString& text) {
  Edit()->setText(Edit()->text().insert(offset, text));
}

void EditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  Edit()->setText(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace ui
