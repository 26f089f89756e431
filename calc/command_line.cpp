/*
 * Parses the arguments into a Request or a UsageError in two stages. One pass over the arguments
 * stores option values in the request, collects operands and keeps only the first error. After
 * that pass, the first operand picks the command, which checks the options and operands it allows.
 * The options are tested in that order: the error from the pass, then the command's own checks.
 * The helpers decide a group's shape, look up format names and tell flags from options that take a
 * value; SplitGroup cuts a group at its first two colons.
 */
#include "calc/command_line.h"

#include <algorithm>

namespace calc {
namespace {

// Only the shape is checked: "12:10:6000" passes, while "12:10" (one colon) and "12::6000" (an
// empty count) fail.
bool IsGroup(std::string_view text) {
  if (std::count(text.begin(), text.end(), ':') != 2) return false;
  const GroupParts parts = SplitGroup(text);
  return !parts.diameter.empty() && !parts.count.empty() && !parts.length.empty();
}

// An exact, case-sensitive match against kFormatNames, so "JSON" is unknown.
std::optional<Format> FormatNamed(std::string_view name) {
  for (const FormatName& f : kFormatNames) {
    if (f.name == name) return f.format;
  }
  return std::nullopt;
}

// The options that take a value.
bool TakesValue(std::string_view name) {
  return name == "--format" || name == "--separator" || name == "--file" || name == "--encoding";
}

bool IsFlag(std::string_view name) {
  return name == "--help" || name == "--version" || name == "--plain" || name == "--summary";
}

UsageError Usage(UsageProblem problem, std::string_view subject = {}) {
  return {problem, std::string(subject)};
}

}  // namespace

// Relies on two colons being present. For "12:10:6000" first is 2 and second is 5, giving "12",
// the two bytes from 3 ("10"), and "6000" from 6.
GroupParts SplitGroup(std::string_view group) {
  const std::size_t first = group.find(':');
  const std::size_t second = group.find(':', first + 1);
  return {group.substr(0, first), group.substr(first + 1, second - first - 1),
          group.substr(second + 1)};
}

std::variant<Request, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments) {
  Request request;
  std::vector<std::string_view> operands;
  std::optional<UsageError> error;
  // The first error is the one reported, unless --help or --version follow.
  const auto fail = [&error](UsageProblem problem, std::string_view subject) {
    if (!error) error = Usage(problem, subject);
  };
  // The command is known only after the loop. So the loop notes --plain, and the first typed of
  // --file, --encoding or --summary, so the command can refuse the one that does not belong to it
  // by name.
  bool usedPlain = false;
  bool usedFileOrSummary = false;
  std::string_view fileOrSummary;

  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Empty arguments, a lone "-", anything not starting with '-', and everything after "--" are
    // operands.
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Splits at the first '=', so "--format=json" gives name "--format" and value "json", and a
    // value may itself hold '='.
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    std::optional<std::string_view> value;
    if (equals != std::string_view::npos) value = argument.substr(equals + 1);

    // Flags count only without '='. Returning from inside the loop leaves the later arguments
    // unread and any collected error unreported.
    if (IsFlag(name) && !value) {
      if (name == "--help") {
        request.help = true;
        return request;
      }
      if (name == "--version") {
        request.version = true;
        return request;
      }
      if (name == "--plain") {
        request.plain = true;
        usedPlain = true;
      } else {
        request.summary = true;
        if (!usedFileOrSummary) fileOrSummary = name;
        usedFileOrSummary = true;
      }
      continue;
    }
    if (IsFlag(name)) {
      fail(UsageProblem::ValueForFlag, name);
      continue;
    }
    if (!TakesValue(name)) {
      fail(UsageProblem::UnknownOption, name);
      continue;
    }
    // The next argument is taken as the value whatever it looks like. "--format --plain" makes
    // "--plain" a format name and fails UnknownFormat; ++i keeps it from also being read as an
    // option.
    if (!value) {
      if (i + 1 == arguments.size()) {
        fail(UsageProblem::MissingValue, name);
        continue;
      }
      value = arguments[++i];
    }
    if (name == "--format") {
      if (const auto format = FormatNamed(*value)) {
        request.format = *format;
      } else {
        fail(UsageProblem::UnknownFormat, *value);
      }
    } else if (name == "--separator") {
      // Only the exact one-character texts "," and "." are accepted.
      if (*value == "," || *value == ".") {
        request.separator = value->front();
      } else {
        fail(UsageProblem::UnknownSeparator, *value);
      }
    } else if (name == "--encoding") {
      if (const auto encoding = EncodingNamed(*value)) {
        request.encoding = *encoding;
      } else {
        fail(UsageProblem::UnknownEncoding, *value);
      }
      // --encoding belongs to bars, so it is noted for the concrete check even when its name was
      // refused.
      if (!usedFileOrSummary) fileOrSummary = name;
      usedFileOrSummary = true;
    } else {
      // A second --file still stores its path, but the recorded error ends the parse after the
      // loop.
      if (request.file) fail(UsageProblem::FileTwice, name);
      request.file = std::string(*value);
      if (!usedFileOrSummary) fileOrSummary = name;
      usedFileOrSummary = true;
    }
  }
  // Option errors come before command errors, so {"--frob"} gives UnknownOption, not NoCommand.
  if (error) return *error;

  if (operands.empty()) return Usage(UsageProblem::NoCommand);
  const std::string_view command = operands.front();
  if (command == "concrete") {
    request.command = Command::Concrete;
    // Checked in this order: a bars-only option, then a missing class, then extras. {"concrete",
    // "C25/30", "П2", "x"} names "x" as operands[3].
    if (usedFileOrSummary) return Usage(UsageProblem::OptionNotForCommand, fileOrSummary);
    if (operands.size() < 2) return Usage(UsageProblem::MissingClass);
    if (operands.size() > 3) return Usage(UsageProblem::ExtraArgument, operands[3]);
    request.classLabel = std::string(operands[1]);
    if (operands.size() == 3) request.grade = std::string(operands[2]);
    return request;
  }
  if (command == "bars") {
    request.command = Command::Bars;
    if (usedPlain) return Usage(UsageProblem::OptionNotForCommand, "--plain");
    // The record is of the groups themselves; a summary by diameter has none.
    if (request.summary && request.format == Format::Report) {
      return Usage(UsageProblem::SummaryInReport, "--summary");
    }
    // Each operand after "bars" is checked in order; the first malformed one is reported, and
    // groups are kept as owned strings.
    for (std::size_t i = 1; i < operands.size(); ++i) {
      if (!IsGroup(operands[i])) return Usage(UsageProblem::MalformedGroup, operands[i]);
      request.groups.emplace_back(operands[i]);
    }
    if (request.groups.empty() && !request.file) return Usage(UsageProblem::NoGroups);
    // Groups and --file exclude each other; the first group is named.
    if (!request.groups.empty() && request.file) {
      return Usage(UsageProblem::GroupsAndFile, request.groups.front());
    }
    return request;
  }
  // Any other first operand, such as "steel", is an unknown command.
  return Usage(UsageProblem::UnknownCommand, command);
}

}  // namespace calc
