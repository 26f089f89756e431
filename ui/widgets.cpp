#include "ui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

constexpr int kCaptionGap = 3;
constexpr int kCaptionHeight = 13;

int FittedWidth(const QWidget* widget, const QString& text, int width) {
  return std::max(width, widget->fontMetrics().horizontalAdvance(text));
}

}  // namespace

LabeledEdit::LabeledEdit(QWidget* parent, const QString& name, const QRect& editRect,
                         const QString& caption, int labelWidth, const QString& hint)
    : QLineEdit(parent) {
  auto* label = new QLabel(caption, parent);
  setObjectName(name);
  setGeometry(editRect);
  setToolTip(hint);
  setAccessibleName(caption.trimmed());
  setAccessibleDescription(hint);
  label->setObjectName(name + QStringLiteral("Label"));
  label->setBuddy(this);
  label->setGeometry(editRect.right() + 1 + kCaptionGap,
                     editRect.top() + (editRect.height() - kCaptionHeight) / 2,
                     FittedWidth(label, caption, labelWidth), kCaptionHeight);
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
  // The painter works in device pixels under the hood, so the drawing is
  // rasterised at the screen's density rather than scaled from 120x120.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (!renderer_) renderer_ = std::make_unique<QSvgRenderer>(resource_);
  renderer_->render(&painter, QRectF(rect()));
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
