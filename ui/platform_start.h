// What start-up does while Qt opens its display platform: a platform that
// cannot be opened ends the program with a plain message the user can act on
// instead of Qt's abort.
#pragma once

namespace ui {

// While it lives, a platform that cannot be opened ends the program with exit
// code 1 instead of Qt's abort: with a short message in the user's language
// when the display is missing or does not answer, or when a Wayland
// compositor answers but Qt's Wayland platform plugin is not installed; with
// Qt's own messages for any other reason (a platform plugin named on the
// command line that does not exist, say). Qt's messages from that time are
// held back and passed on once the platform is up, except its note that the
// Wayland plugin is missing when Qt went on to another platform (X11 through
// XWayland). Wrap exactly the construction of the application object in it.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace ui
