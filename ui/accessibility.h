// The accessibility of the window's own control kinds.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>

namespace ui {

struct CalculatorRow;

// Registers how a screen reader meets the window's own classes: the link as
// a link with a press action, the lists named by their captions with their
// entry as text, the panel as a pane, the picture as a graphic and the
// window as a frame. Safe to call more than once.
void InstallAccessibility();

// Puts a group's area and mass, as its result fields show them, into the
// accessible description of the group's inputs (diameter, count and length),
// so that a screen reader reads them with each input without leaving the row,
// in words and without punctuation that speech reads out:
// "Площадь в квадратных сантиметрах 0,497, масса в килограммах 0,364".
// Returns true when the description changed, that is when the group's
// results did.
bool DescribeResults(const CalculatorRow& row);

// A text as a screen reader should be given it: a colon that introduces a
// name becomes a comma, which speech pauses at rather than reads out.
//   "Отчёт сохранён: Арматура.pdf" -> "Отчёт сохранён, Арматура.pdf"
QString SpokenForm(const QString& shown);

// Tells a screen reader a short text without moving the focus: a
// notification of no size, which Orca reads out each time it is shown, with
// the text as its name. Nothing is drawn, and it takes no focus or clicks.
// Nothing is told while no screen reader listens or the window is hidden.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Tells `text` now.
  void Announce(const QString& text);

  // Tells `text` once the user has paused, kTypingPause after the last call:
  // a number typed digit by digit is told once, with its last text. It is
  // not told when the focus comes first to a control whose description says
  // it, as the screen reader has just read it there.
  void AnnounceAfterPause(const QString& text);

  static constexpr std::chrono::milliseconds kTypingPause{600};

 private:
  QTimer pause_;
  QString pending_;
};

}  // namespace ui
