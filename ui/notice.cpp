#include "ui/notice.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "ui/accessibility.h"

namespace ui {

Notice::Notice(QWidget* window) : QLabel(window) {
  setObjectName(QStringLiteral("Notice"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setIndent(3);
  hide();
  shown_.setSingleShot(true);
  shown_.setInterval(kShownFor);
  connect(&shown_, &QTimer::timeout, this, &QWidget::hide);
  activation_.setSingleShot(true);
  connect(&activation_, &QTimer::timeout, this, &Notice::ShowNow);
  window->installEventFilter(this);
}

void Notice::Show(const QString& text, const QRect& place) {
  text_ = text;
  place_ = place;
  if (window()->isActiveWindow()) {
    ShowNow();
  } else {
    activation_.start(kActivationWait);
  }
}

void Notice::Withdraw() {
  activation_.stop();
  shown_.stop();
  hide();
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowActivate && activation_.isActive()) {
    // After the focus has come back, which the activation brings next.
    activation_.start(0);
  }
  return QLabel::eventFilter(watched, event);
}

void Notice::ShowNow() {
  // As wide as its text, from the left of its place, and no wider.
  setGeometry(place_);
  const int frame = width() - contentsRect().width() + 2 * indent();
  const QString shown = fontMetrics().elidedText(text_, Qt::ElideMiddle, width() - frame);
  setText(shown);
  resize(std::min(place_.width(), fontMetrics().horizontalAdvance(shown) + frame), height());
  setAccessibleName(SpokenForm(text_));
  raise();
  // Shown anew for each note, so that a screen reader reads each one.
  hide();
  show();
  shown_.start();
}

}  // namespace ui
