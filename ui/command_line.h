// The program's command line: help and version texts and argument errors,
// answered before the window or its display platform exist.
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

}  // namespace ui
