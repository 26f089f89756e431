// Ends the event loop right after a top-level widget's first frame has been
// painted and handed to the window system.
//
// Qt paints a widget window in one go while it handles the expose or update
// request: the top-level widget's paint event, its children's, then the
// flush of the backing store to the window. The first paint event received
// by the top-level widget therefore marks a frame in progress; a call queued
// from there runs once that frame has been painted and flushed, and quits.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

class QuitAfterFirstFrame : public QObject {
 public:
  explicit QuitAfterFirstFrame(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool seen_ = false;
};
