/*
 * Presents a QComboBox to a screen reader as a combo box whose current entry is also read-only
 * text, answering Qt's text interface from currentText() and placing each character on screen with
 * font metrics over the box's entry area. Its name and label relations follow the edit field's
 * rules through CaptionName. Its children follow Qt's own combo box, and both press and show-menu
 * open the popup.
 */
#include "ui/accessible_list.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ui/accessible_edit.h"

namespace ui {

ComboAccessible::ComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QString ComboAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Current();
  if (t == QAccessible::Name) {
    // An accessible name that is set wins; otherwise the base class's caption loses its colon.
    if (!Box()->accessibleName().isEmpty()) return Box()->accessibleName();
    return CaptionName(QAccessibleWidget::text(t));
  }
  return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> ComboAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  found.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
  return found;
}

QRect ComboAccessible::EntryArea() const {
  // A ui::ComboBox reports its own text area; any other box asks the style for the edit-field
  // sub-control, with an option filled from the box's editable and frame settings.
  if (const auto* own = qobject_cast<const ComboBox*>(Box())) return own->TextArea();
  QStyleOptionComboBox option;
  option.initFrom(Box());
  option.editable = Box()->isEditable();
  option.frame = Box()->hasFrame();
  return Box()->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                        Box());
}

QAccessible::State ComboAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = Box()->isEditable();
  s.expandable = true;
  // Always expandable, and expanded exactly while the popup view is visible; false when there is
  // no view.
  s.expanded = Box()->view() && Box()->view()->isVisible();
  return s;
}

int ComboAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* ComboAccessible::child(int index) const {
  const QList<QObject*> children = Children();
  if (index < 0 || index >= children.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(children[index]);
}

int ComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Gives -1 for null or for a child that is neither the view nor the line edit.
  return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
}

QStringList ComboAccessible::actionNames() const {
  return {showMenuAction(), pressAction(), setFocusAction()};
}

void ComboAccessible::doAction(const QString& action) {
  // Press opens the popup too, so a reader's default action shows the list.
  if (action == showMenuAction() || action == pressAction()) {
    Box()->showPopup();
  } else {
    QAccessibleWidget::doAction(action);
  }
}

void* ComboAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString ComboAccessible::text(int startOffset, int endOffset) const {
  return Current().mid(startOffset, endOffset - startOffset);
}

int ComboAccessible::characterCount() const { return static_cast<int>(Current().size()); }

bool ComboAccessible::EntrySelected() const {
  // Editable boxes report selection through their own edit child, and an empty entry has nothing
  // to select.
  return !Box()->isEditable() && Box()->hasFocus() && !Current().isEmpty();
}

void ComboAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  if (selectionIndex == 0 && EntrySelected()) *endOffset = characterCount();
}

int ComboAccessible::selectionCount() const { return EntrySelected() ? 1 : 0; }

QRect ComboAccessible::characterRect(int offset) const {
  const QString entry = Current();
  if (offset < 0 || offset >= entry.size()) return {};
  // The entry is drawn from the left of the box's text area, centred
  // vertically in it.
  const QRect area = EntryArea();
  const QFontMetrics metrics(Box()->font());
  // With an area at y 4 and 20 high (centre y 13) and a font 16 high, the box starts at y 5; x
  // adds the advance of the characters before offset to area.left().
  const QRect local(area.left() + metrics.horizontalAdvance(entry.left(offset)),
                    area.center().y() - metrics.height() / 2,
                    metrics.horizontalAdvance(entry.mid(offset, 1)), metrics.height());
  return {Box()->mapToGlobal(local.topLeft()), local.size()};
}

int ComboAccessible::offsetAtPoint(const QPoint& point) const {
  const QString entry = Current();
  const QRect area = EntryArea();
  const QPoint local = Box()->mapFromGlobal(point);
  if (!area.contains(local)) return -1;
  const QFontMetrics metrics(Box()->font());
  // Returns the first character whose right edge lies past x: with area.left() 10 and 7-pixel
  // digits in "12", x 15 gives 0, x 20 gives 1, and x 30 gives -1.
  for (qsizetype i = 0; i < entry.size(); ++i) {
    if (local.x() < area.left() + metrics.horizontalAdvance(entry.left(i + 1))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QString ComboAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  return SingleTextRun(offset, characterCount(), startOffset, endOffset);
}

QList<QObject*> ComboAccessible::Children() const {
  // This order fixes the child indexes: the view at 0, then the line edit at 1 when the box is
  // editable.
  QList<QObject*> children;
  if (Box()->view()) children << Box()->view();
  if (Box()->lineEdit()) children << Box()->lineEdit();
  return children;
}

}  // namespace ui
