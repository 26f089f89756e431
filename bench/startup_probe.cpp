// The program's start-up, step for step as main.cpp does it (the
// application, the filled window centred on the screen, shown, the event
// loop), ending right after the window's first painted frame. Run by
// startup.sh against empty_window.cpp.
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>

#include "bench/first_frame.h"
#include "ui/UMain.h"
#include "ui/application.h"
#include "ui/platform.h"

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  try {
    ui::TFMain FMain(ui::DecimalSeparatorOf(QLocale::system()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      FMain.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FMain.size(),
                                            screen->availableGeometry()));
    }
    QuitAfterFirstFrame quit(&FMain);
    FMain.show();
    return ui::Application::exec();
  } catch (...) {
    app.ReportCurrentException();
    return 1;
  }
}
