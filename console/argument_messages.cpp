/*
 * Maps each argument problem to the fixed words that go before and after a quoted argument, and
 * builds the line that points to help. Each comes in Russian or English, chosen by the caller's
 * flag.
 */
#include "console/argument_messages.h"

namespace console {

ArgumentWords ArgumentProblemWords(ArgumentProblem problem, bool russian) {
  switch (problem) {
    case ArgumentProblem::UnknownOption:
      return russian ? ArgumentWords{"неизвестный параметр ", ""}
                     : ArgumentWords{"unknown option ", ""};
    case ArgumentProblem::UnexpectedArgument:
      return russian ? ArgumentWords{"лишний аргумент ", ""}
                     : ArgumentWords{"unexpected argument ", ""};
    case ArgumentProblem::NeedsValue:
      return russian ? ArgumentWords{"параметру ", " нужно значение"}
                     : ArgumentWords{"option ", " needs a value"};
    case ArgumentProblem::TakesNoValue:
      return russian ? ArgumentWords{"параметр ", " не принимает значения"}
                     : ArgumentWords{"option ", " takes no value"};
  }
  // Reached only for a value outside the four enumerators. Both words are then empty, so the
  // quoted argument would stand alone.
  return {};
}

std::string HelpPointer(std::string_view program, bool russian) {
  const std::string name(program);
  return russian ? "Справка: " + name + " --help\n"
                 : "Try '" + name + " --help' for more information.\n";
}

}  // namespace console
