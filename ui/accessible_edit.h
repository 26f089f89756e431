// How a screen reader reads a one-line edit field.
#pragma once

#include <QAccessibleWidget>
#include <QLineEdit>

namespace ui {

// The text attributes of a one-line text of `count` characters at `offset`:
// a single run without attributes of its own, from the first character to
// the end; -1, -1 outside the text. Returns the (empty) attributes.
QString SingleTextRun(int offset, int count, int* startOffset, int* endOffset);

// A caption label's text as a control's name: without the colon that ends
// it, which speech reads out as a word ("двоеточие").
//   "Имя файла:" -> "Имя файла";  "Название" -> "Название"
QString CaptionName(QString caption);

// A line edit as Qt presents it, with three differences that a screen reader
// hears:
// - the text reports one run of text attributes from its start to its end
//   (Qt reports an empty run at every offset, and Orca then reads each value
//   without its last character);
// - the selection that entering a ui::Edit by keyboard makes is not reported
//   (Orca would read the value once for the selection and once more for the
//   focus, and "unselected" when the field is left);
// - an edit is not labelled by its caption label, whose text may carry
//   layout spaces or a stand-in letter: it is named by its own accessible
//   name or else by the caption (Qt's dialogs), without an ending colon.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(QLineEdit* edit);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QAccessible::State state() const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
  bool ShowsText() const { return Edit()->echoMode() == QLineEdit::Normal; }
  bool HasReportedSelection() const;
};

}  // namespace ui
