#include "ui/widgets.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QCompleter>
#include <QCoreApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace ui {
namespace {

constexpr int kCaptionGap = 3;
constexpr int kCaptionHeight = 13;

int FittedWidth(const QWidget* widget, const QString& text, int width) {
  return std::max(width, widget->fontMetrics().horizontalAdvance(text));
}

// The application style, but lists always drop down below their field.
class DropDownStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }
};

// A completer that is never used, lent to a line edit while it becomes a
// combo box's editor so that Qt does not build one of its own.
QCompleter* PlaceholderCompleter() {
  static QPointer<QCompleter> completer;
  if (!completer) {
    completer = new QCompleter(QCoreApplication::instance());
    completer->setCompletionMode(QCompleter::InlineCompletion);  // no popup list
  }
  return completer;
}

QStyle* DropDownListStyle() {
  // Owned by the application, shared by every list.
  static QPointer<QStyle> style;
  if (!style) {
    style = new DropDownStyle;
    style->setParent(QCoreApplication::instance());
  }
  return style;
}

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QStringList actionNames() const override {
    if (widget()->focusPolicy() == Qt::NoFocus) return {pressAction()};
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

QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("ui::LinkLabel")) {
    return new LinkAccessible(static_cast<LinkLabel*>(object));
  }
  if (className == QLatin1String("ui::ComboBox")) {
    return new ComboAccessible(static_cast<ComboBox*>(object));
  }
  if (className == QLatin1String("ui::Panel")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
  }
  if (className == QLatin1String("ui::TFMain")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (className == QLatin1String("ui::SvgPicture")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

LabeledEdit::LabeledEdit(QWidget* parent, const QString& name, const QRect& editRect,
                         const QString& caption, int labelWidth, const QString& hint)
    : QLineEdit(parent), label_(new QLabel(caption, parent)) {
  setObjectName(name);
  setGeometry(editRect);
  setToolTip(hint);
  setAccessibleName(caption.trimmed());
  setAccessibleDescription(hint);
  label_->setObjectName(name + QStringLiteral("Label"));
  label_->setBuddy(this);
  label_->setGeometry(editRect.right() + 1 + kCaptionGap,
                      editRect.top() + (editRect.height() - kCaptionHeight) / 2,
                      FittedWidth(label_, caption, labelWidth), kCaptionHeight);
}

void ComboBox::SetEditableWithoutCompleter() {
  // Qt builds a completer, with a model of its own, for a line edit that has
  // none when it becomes the box's editor; with a placeholder lent for that
  // moment none is built only to be removed.
  auto* edit = new QLineEdit(this);
  edit->setPalette(palette());  // as QComboBox::setEditable does
  edit->setCompleter(PlaceholderCompleter());
  setLineEdit(edit);
  setCompleter(nullptr);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  // Some styles open a list as a menu over the field with every entry; this
  // keeps it a drop-down of maxVisibleItems() entries. The style is set while
  // the box is new, before its popup exists, so the popup is built with it
  // whenever it is first needed.
  settingStyle_ = true;
  setStyle(DropDownListStyle());
  settingStyle_ = false;
}

void ComboBox::changeEvent(QEvent* event) {
  // QComboBox answers a style change by restyling its popup, building it
  // first if need be; a new box has nothing built from the old style yet.
  if (settingStyle_ && event->type() == QEvent::StyleChange) {
    QWidget::changeEvent(event);  // NOLINT(bugprone-parent-virtual-call)
    return;
  }
  QComboBox::changeEvent(event);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  const bool pageSwitch = (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
                          (event->modifiers() & Qt::ControlModifier);
  if (pageSwitch) {
    event->ignore();
    return;
  }
  QComboBox::keyPressEvent(event);
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  QFont link = font();
  link.setUnderline(true);
  setFont(link);
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  setPalette(palette);
  SetLinkText(QString());
}

void LinkLabel::SetLinkText(const QString& text) {
  setText(text);
  const bool active = !text.isEmpty();
  setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
  setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
  if (!text().isEmpty() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                            event->key() == Qt::Key_Space)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

SvgPicture::SvgPicture(QWidget* parent, const QString& resource)
    : QWidget(parent), resource_(resource) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void SvgPicture::paintEvent(QPaintEvent*) {
  // Rendered in device pixels, so the drawing is rasterised at the screen's
  // density rather than scaled from 120x120; again when the density changes.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * ratio).toSize();
  if (picture_.size() != pixels) {
    QImageReader reader(resource_);
    reader.setScaledSize(pixels);
    picture_ = reader.read();
    picture_.setDevicePixelRatio(ratio);
  }
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), picture_);
}

BottomBevel::BottomBevel(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BottomBevel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int y = height() - 2;
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, y, width() - 1, y);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, y + 1, width() - 1, y + 1);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setGeometry(rect.x(), rect.y(), FittedWidth(label, text, rect.width()), rect.height());
  return label;
}

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(AccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
