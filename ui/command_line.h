// The program's command line and what start-up does before the window
// exists: help and version texts, argument errors, and a plain message in
// the user's language when no display can be opened.
#pragma once

#include <QStringList>
#include <optional>

namespace ui {

// Exit codes of the program besides 0.
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitUsage = 2;

// Answers --help and --version and rejects unknown arguments, writing to
// stdout or stderr; returns the exit code when the program should end here,
// nothing when the window should start. Qt's own options (-platform, -style,
// -reverse ...) are accepted and left for the application object. Needs no
// display and no application object.
//   {"lorit", "--version"}            -> prints "lorit 1.0", returns 0
//   {"lorit", "--frob"}               -> short error on stderr, returns 2
//   {"lorit", "-platform", "xcb"}     -> returns nothing
std::optional<int> AnswerCommandLine(const QStringList& arguments);

// Whether texts for the user go out in Russian: the first language of the
// user's locale settings (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is Russian.
bool UserReadsRussian();

// While it lives, a platform that cannot be opened ends the program with exit
// code 1 instead of Qt's abort: with a short message in the user's language
// when the display is missing or does not answer, with Qt's own messages for
// any other reason (a platform plugin that does not exist, say); Qt's messages from that
// time are held back and passed on once the platform is up. Wrap exactly
// the construction of the application object in it.
class NoDisplayGuard {
 public:
  NoDisplayGuard();
  ~NoDisplayGuard();
  NoDisplayGuard(const NoDisplayGuard&) = delete;
  NoDisplayGuard& operator=(const NoDisplayGuard&) = delete;
};

}  // namespace ui
