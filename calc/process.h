// lorit-calc's start-up that every platform shares: what the process was
// started with, and the program run on its standard streams. Each
// platform's main (main.cpp, main_win.cpp) reads its arguments and calls it.
#pragma once

#include <string_view>
#include <vector>

#include "calc/run.h"

namespace calc {

// The user's language, character set and decimal separator, as the
// window takes them.
Environment ProcessEnvironment();

// Runs the program on standard input, output and error, and files opened by
// their path; returns its exit status.
int RunOnStandardStreams(const std::vector<std::string_view>& arguments,
                         const Environment& environment);

}  // namespace calc
