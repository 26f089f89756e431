// Start-up: initialise the application, title it, create the main window
// filled with its first results, and run the event loop until it is closed.
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/application.h"

namespace {

// On X11 and Wayland desktops a missing display would end in Qt's
// platform-plugin error; say plainly what to do instead.
bool HasDisplay(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0) return true;
  }
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
#else
  (void)argc;
  (void)argv;
  return true;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay(argc, argv)) {
    std::fputs(
        "Лорит needs a graphical display, and this session has none (neither DISPLAY nor\n"
        "WAYLAND_DISPLAY is set). Start it from a desktop session, over SSH with X\n"
        "forwarding (ssh -X), or inside a virtual display: xvfb-run -a lorit\n",
        stderr);
    return 1;
  }
  ui::Application app(argc, argv);
  return ui::RunMainWindow(app);
}
