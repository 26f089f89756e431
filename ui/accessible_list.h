// How a screen reader reads a drop-down list.
#pragma once

#include <QAccessibleWidget>
#include <QComboBox>

#include "ui/widgets.h"

namespace ui {

// A combo box named by its own accessible name (Qt names a combo box on
// Linux after its current entry and leaves the caption to label relations,
// which a column of lists cannot share) or, in Qt's own dialogs, by its
// caption label without the colon that ends it (see CaptionName), with its
// current entry as read-only text, which a screen reader reads as the
// box's value. The entry's text has a place on screen, so that a screen
// reader's review of the window reads the entry rather than the list's name.
// While a list that takes no typing has the focus its entry is reported
// selected, as the box shows it, so that a new entry announced as inserted
// text is read out (ui::ComboBox announces it).
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboAccessible(QComboBox* box);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  // No label relations: the name says the caption.
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  // As Qt's own combo box: the drop-down list first, then the edit field of
  // an editable box.
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTextInterface: the current entry, read-only.
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
  // Where the current entry is drawn, in the box's own coordinates.
  QRect EntryArea() const;
  QString Current() const { return Box()->currentText(); }
  bool EntrySelected() const;
  QList<QObject*> Children() const;
};

}  // namespace ui
