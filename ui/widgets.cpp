#include "ui/widgets.h"

#include <QAccessible>
#include <QCompleter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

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

// The text without the line breaks and tabs at its end.
//   "6000\r\n" -> "6000";  "6000\t" -> "6000";  "1\n2" -> "1\n2"
QString WithoutCellEnd(const QString& text) {
  qsizetype end = text.size();
  while (end > 0 && (text[end - 1] == u'\n' || text[end - 1] == u'\r' || text[end - 1] == u'\t')) {
    --end;
  }
  return text.left(end);
}

}  // namespace

Edit::Edit(QWidget* parent) : Edit(QString(), parent) {}

Edit::Edit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  // Any change of the selection after the one focus makes is the user's (or
  // a new text's), and so is every selection after the field is left.
  connect(this, &QLineEdit::selectionChanged, this,
          [this] { selectedByFocus_ = focusing_ && hasSelectedText(); });
}

void Edit::focusInEvent(QFocusEvent* event) {
  focusing_ = true;
  QLineEdit::focusInEvent(event);
  focusing_ = false;
}

bool NumberEdit::PasteTrimmed(QClipboard::Mode mode) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  const QString trimmed = WithoutCellEnd(pasted);
  if (trimmed.size() == pasted.size()) return false;
  // As Qt pastes: a selection is replaced even by nothing.
  if (!trimmed.isEmpty() || hasSelectedText()) insert(trimmed);
  return true;
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert means Paste only where X11's keys are used, and
    // there it pastes the selection.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    if (PasteTrimmed(selection ? QClipboard::Selection : QClipboard::Clipboard)) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void NumberEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // As Qt does: the press put the cursor, the release pastes there.
    deselect();
    if (PasteTrimmed(QClipboard::Selection)) {
      event->accept();
      return;
    }
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumberEdit::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->text();
  const QString trimmed = WithoutCellEnd(dropped);
  if (trimmed.size() == dropped.size()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData data;
  data.setText(trimmed);
  QDropEvent trimmedDrop(event->position(), event->possibleActions(), &data, event->buttons(),
                         event->modifiers(), event->type());
  trimmedDrop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&trimmedDrop);
  event->setDropAction(trimmedDrop.dropAction());
  event->setAccepted(trimmedDrop.isAccepted());
}

QMenu* NumberEdit::CreateOwnMenu() {
  QMenu* menu = createStandardContextMenu();
  // The menu's Paste pastes as the keys do. Qt names it "&Paste" with its
  // keys after a tab, in the language of its installed translation.
  const QString pasteEntry = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (!action->text().startsWith(pasteEntry)) continue;
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, [this] {
      if (!PasteTrimmed(QClipboard::Clipboard)) paste();
    });
  }
  return menu;
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = CreateOwnMenu();
  const QList<QAction*> page = PageMenuActions(this);
  if (!page.isEmpty()) {
    menu->addSeparator();
    AddMenuEntries(menu, page);
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

QList<QAction*> PageMenuActions(const QWidget* widget) {
  for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
    if (w->contextMenuPolicy() == Qt::ActionsContextMenu) return w->actions();
  }
  return {};
}

void AddMenuEntries(QMenu* menu, const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (action->isSeparator()) {
      menu->addSeparator();
      continue;
    }
    QString text = action->text();
    if (!action->shortcut().isEmpty()) {
      text += u'\t' + action->shortcut().toString(QKeySequence::NativeText);
    }
    QAction* entry = menu->addAction(text);
    entry->setEnabled(action->isEnabled());
    QObject::connect(entry, &QAction::triggered, action, &QAction::trigger);
  }
}

LabeledEdit::LabeledEdit(QWidget* parent, const QString& name, const QRect& editRect,
                         const numtext::ShownField& field, int labelWidth)
    : Edit(parent) {
  const QString caption = FromUtf8(field.caption);
  const QString hint = FromUtf8(field.hint);
  auto* label = new QLabel(caption, parent);
  setObjectName(name);
  setGeometry(editRect);
  setToolTip(hint);
  setAccessibleName(FromUtf8(field.spoken));
  setAccessibleDescription(hint);
  label->setObjectName(name + QStringLiteral("Label"));
  label->setBuddy(this);
  label->setGeometry(editRect.right() + 1 + kCaptionGap,
                     editRect.top() + (editRect.height() - kCaptionHeight) / 2,
                     FittedWidth(label, caption, labelWidth), kCaptionHeight);
}

void ComboBox::SetEditableWithoutCompleter() {
  // Qt builds a completer, with a model of its own, for a line edit that has
  // none when it becomes the box's editor; with a placeholder lent for that
  // moment none is built only to be removed.
  auto* edit = new NumberEdit(this);
  edit->setPalette(palette());  // as QComboBox::setEditable does
  edit->setCompleter(PlaceholderCompleter());
  setLineEdit(edit);
  setCompleter(nullptr);
}

QRect ComboBox::TextArea() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  // Some styles open a list as a menu over the field with every entry; this
  // keeps it a drop-down of maxVisibleItems() entries. The style is set while
  // the box is new, before its popup exists, so the popup is built with it
  // whenever it is first needed.
  settingStyle_ = true;
  setStyle(DropDownListStyle());
  settingStyle_ = false;
  // Connected before any handler of the window, so the entry is heard
  // before what its change brings.
  connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::AnnounceEntry);
}

void ComboBox::AnnounceEntry() {
  // Qt reports only that the value changed, as a new name and a new
  // selection of the box, which Orca does not read for a combo box. The
  // entry is told as text put into the box, which it reads. An editable box
  // has its own edit field, and an open list reads its entries itself.
  if (!QAccessible::isActive() || isEditable() || !hasFocus()) return;
  QAccessibleTextInsertEvent event(this, 0, currentText());
  QAccessible::updateAccessibility(&event);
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

void Panel::paintEvent(QPaintEvent* event) {
  if (frameShape() != QFrame::Box || frameShadow() != QFrame::Sunken) {
    QFrame::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // The panel's edges on the screen's pixel grid, and from here on the
  // painter's unit is one screen pixel.
  const QTransform toScreen = painter.deviceTransform();
  const QRectF area = toScreen.mapRect(QRectF(rect()));
  const int left = qRound(area.left());
  const int top = qRound(area.top());
  const int w = qRound(area.right()) - left;
  const int h = qRound(area.bottom()) - top;
  const int t = std::max(1, qRound(lineWidth() * devicePixelRatioF()));
  painter.setWorldTransform(toScreen.inverted());
  painter.translate(left, top);
  // As Qt etches a sunken box at scale 1: a dark rectangle and a light one
  // a line further right and down.
  const QColor dark = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  painter.fillRect(0, 0, w - t, t, dark);          // outer top
  painter.fillRect(0, 0, t, h - t, dark);          // outer left
  painter.fillRect(0, h - 2 * t, w - t, t, dark);  // inner bottom
  painter.fillRect(w - 2 * t, 0, t, h - t, dark);  // inner right
  painter.fillRect(t, t, w - 3 * t, t, light);     // inner top
  painter.fillRect(t, t, t, h - 3 * t, light);     // inner left
  painter.fillRect(0, h - t, w, t, light);         // outer bottom
  painter.fillRect(w - t, 0, t, h, light);         // outer right
}

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  QFont link = font();
  link.setUnderline(true);
  setFont(link);
  // The palette's link colour follows the theme, also when it changes
  // while the window is open: a fixed blue is unreadable on a dark one.
  setForegroundRole(QPalette::Link);
  // Centred in a place barely taller than the text, the descenders and the
  // underline fall on the last pixel row, which scaling may cut.
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetLinkText(QString());
}

int LinkLabel::FittedHeight(int height) const {
  if (text().isEmpty()) return height;
  return std::max(height, fontMetrics().height() + 1);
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

}  // namespace ui
