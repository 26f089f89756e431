// The accessibility of the window's own control kinds.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

struct CalculatorRow;

// Registers how a screen reader meets the window's own classes: the link as
// a link with a press action, the lists named by their captions with their
// entry as text, the panel as a pane, the picture as a graphic and the
// window as a frame. Safe to call more than once.
void InstallAccessibility();

// Puts a group's area and mass, as its result fields show them, into the
// accessible description of the group's inputs (diameter, count and length),
// so that a screen reader reads them with each input without leaving the row:
// "Площадь, см2: 0,497; Масса, кг: 0,364". Returns true when the description
// changed, that is when the group's results did.
bool DescribeResults(const CalculatorRow& row);

// Tells a screen reader a short text without moving the focus: a
// notification of no size, which Orca reads out each time it is shown, with
// the text as its name. Nothing is drawn, and it takes no focus or clicks.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Does nothing while no screen reader listens or the window is hidden.
  void Announce(const QString& text);
};

}  // namespace ui
