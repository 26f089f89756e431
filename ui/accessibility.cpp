// How a screen reader meets the window's own control kinds: the link, the
// lists, the panel, the picture and the window itself.
#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/UMain.h"
#include "ui/widgets.h"

namespace ui {
namespace {

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  // An inactive link (no address to open) offers nothing to press.
  QStringList actionNames() const override {
    if (widget()->focusPolicy() == Qt::NoFocus) return {};
    return {pressAction(), setFocusAction()};
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      static_cast<LinkLabel*>(widget())->Click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return static_cast<const LinkLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
};

// Qt names a combo box on Linux after its current entry and leaves the
// caption to label relations, which a column of lists cannot share.
class ComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ComboAccessible(ComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const ComboBox*>(widget());
    if (t == QAccessible::Value) return box->currentText();
    if (t == QAccessible::Name && !box->accessibleName().isEmpty()) return box->accessibleName();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const auto* box = static_cast<const ComboBox*>(widget());
    s.editable = box->isEditable();
    s.expandable = true;
    s.expanded = box->view() && box->view()->isVisible();
    return s;
  }

  // As Qt's own combo box: the drop-down list first, then the edit field of
  // an editable box.
  int childCount() const override { return static_cast<int>(Children().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QObject*> children = Children();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child ? static_cast<int>(Children().indexOf(child->object())) : -1;
  }

  QStringList actionNames() const override {
    return {showMenuAction(), pressAction(), setFocusAction()};
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) {
      static_cast<ComboBox*>(widget())->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // The selected entry as read-only text, so it is read out with the name.
  QString text(int start, int end) const override { return Current().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Current().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QString Current() const { return static_cast<const ComboBox*>(widget())->currentText(); }

  QList<QObject*> Children() const {
    const auto* box = static_cast<const ComboBox*>(widget());
    QList<QObject*> children;
    if (box->view()) children << box->view();
    if (box->lineEdit()) children << box->lineEdit();
    return children;
  }
};

// One accessible kind for each of the window's own classes, found by the
// class's meta-object so that a renamed class keeps its accessibility.
struct AccessibleKind {
  const QMetaObject* type;
  QAccessibleInterface* (*make)(QObject* object);
};

QAccessibleInterface* AsRole(QObject* object, QAccessible::Role role) {
  return new QAccessibleWidget(static_cast<QWidget*>(object), role);
}

const AccessibleKind kKinds[] = {
    {&LinkLabel::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       return new LinkAccessible(static_cast<LinkLabel*>(o));
     }},
    {&ComboBox::staticMetaObject,
     [](QObject* o) -> QAccessibleInterface* {
       return new ComboAccessible(static_cast<ComboBox*>(o));
     }},
    {&Panel::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Pane); }},
    {&TFMain::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Window); }},
    {&SvgPicture::staticMetaObject, [](QObject* o) { return AsRole(o, QAccessible::Graphic); }},
};

// Qt asks with the class name of the object and then of each base class.
QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  for (const AccessibleKind& kind : kKinds) {
    if (className == QLatin1String(kind.type->className())) return kind.make(object);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
