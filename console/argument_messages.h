// The words of the complaints that both command lines make about their
// arguments, so that lorit and lorit-calc say the same thing the same way.
// Each program quotes the argument as its terminal allows and puts it
// between the words.
#pragma once

#include <string>
#include <string_view>

namespace console {

enum class ArgumentProblem {
  UnknownOption,       // "unknown option '-x'"
  UnexpectedArgument,  // "unexpected argument 'x'"
  NeedsValue,          // "option '--style' needs a value"
  TakesNoValue,        // "option '--help' takes no value"
};

// The words before and after the quoted argument, UTF-8.
struct ArgumentWords {
  std::string_view before;
  std::string_view after;
};

//   ArgumentProblemWords(NeedsValue, false) -> {"option ", " needs a value"}
//   ArgumentProblemWords(UnknownOption, true) -> {"неизвестный параметр ", ""}
ArgumentWords ArgumentProblemWords(ArgumentProblem problem, bool russian);

// The line after a complaint that points to the program's help.
//   HelpPointer("lorit", false) -> "Try 'lorit --help' for more information.\n"
//   HelpPointer("lorit-calc", true) -> "Справка: lorit-calc --help\n"
std::string HelpPointer(std::string_view program, bool russian);

}  // namespace console
