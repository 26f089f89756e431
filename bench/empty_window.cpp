// The baseline of the start-up comparison: a plain Qt application that shows
// an empty window of the program's size centred on the screen, the same way
// the program shows its own, and ends right after its first painted frame.
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "bench/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(441, 273);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           screen->availableGeometry()));
  }
  QuitAfterFirstFrame quit(&window);
  window.show();
  return QApplication::exec();
}
