// The program's command line: help and version texts and argument errors,
// answered before the window or its display platform exist, and Qt's options
// handed on in the form Qt reads.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ui {

// Exit codes of the program besides 0: no display could be opened, or an
// answer could not be written (both 1); a wrong argument (2).
inline constexpr int kExitNoDisplay = 1;
inline constexpr int kExitWriteFailed = 1;
inline constexpr int kExitUsage = 2;

// What the command line asks for: the program ends with `exitCode`, or the
// window starts and the application object is given `qtArguments`.
struct CommandLine {
  std::optional<int> exitCode;
  std::vector<std::string> qtArguments;
};

// Reads the program's arguments (argv as the C library passes them, the
// program's name first). Answers -h/--help and -v/--version on standard
// output; a wrong argument (an unknown option, an option without the value
// it needs or with one it does not take, anything that is not an option)
// gets a short complaint on standard error and exit code 2; a write that
// fails gets a message on standard error and exit code 1. Texts are in the
// user's language (Russian or English) and the locale's character set;
// arguments are echoed as typed. The arguments are read in order and the
// first answer or complaint ends the reading.
//
// Qt's options that apply to this program (-platform, -style,
// -qwindowgeometry ...) are taken with one dash or two and their value
// after a space or an equals sign, and handed on as Qt reads them: one dash,
// the value as the next argument. Needs no display and no application
// object.
//   {"lorit", "--version"}                    -> prints "lorit 1.0", exit code 0
//   {"lorit", "--platform=xcb", "-style", "Fusion"}
//                         -> qtArguments {"lorit", "-platform", "xcb", "-style", "Fusion"}
//   {"lorit", "-h=1"}                         -> complaint, exit code 2
//   {"lorit", "--help"} with a full disk as standard output -> message, exit code 1
CommandLine ReadCommandLine(int argc, const char* const* argv);

}  // namespace ui
