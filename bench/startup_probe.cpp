// The program's start-up, the very code main.cpp runs (the application,
// the filled window centred on the screen, shown, the event loop), ending
// right after the window's first painted frame. Run by
// startup.sh against empty_window.cpp.
#include "bench/first_frame.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  return ui::RunMainWindow(app, [](QWidget& window) { new QuitAfterFirstFrame(&window); });
}
