// A short confirmation shown in the window for a few seconds.
#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QTimer>
#include <chrono>

namespace ui {

// A note such as "Таблица скопирована", drawn as a tooltip is over an empty
// place of the window that the caller gives: it leaves every control where
// it is, takes no focus or clicks and hides itself after kShownFor. A
// screen reader meets it as a notification, which Orca reads out each time
// it is shown, named in the note's spoken form (see SpokenForm).
//
// A note asked for while the window is not active (a dialog has just
// closed, and the desktop has yet to give the window back its focus) waits
// for the window to become active, at most kActivationWait: a screen reader
// first reads the control that gets the focus back, and that reading would
// cut the note short.
class Notice : public QLabel {
  Q_OBJECT

 public:
  explicit Notice(QWidget* window);

  // Shows `text` from the left of `place`, in the window's coordinates, as
  // wide as the text and elided in the middle where the place is narrower.
  void Show(const QString& text, const QRect& place);
  // Hides the note now, and one that waits to be shown.
  void Withdraw();

  static constexpr std::chrono::milliseconds kShownFor{5000};
  static constexpr std::chrono::milliseconds kActivationWait{1500};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowNow();

  QString text_;
  QRect place_;
  QTimer shown_;
  QTimer activation_;
};

}  // namespace ui
