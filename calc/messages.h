// Everything lorit-calc says to people, in Russian or in English: the help,
// the complaints about the command line and about bad input, and failures
// of reading and writing. Texts are UTF-8; the caller converts them to the
// user's character set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/bar_group.h"
#include "calc/command_line.h"
#include "calc/schedule.h"

namespace calc {

// How messages are phrased for this user.
struct Voice {
  bool russian = false;
  // Whether the user's character set has the Russian quotation marks « »;
  // without them Russian messages quote with '"'. English ones use '...'.
  bool guillemets = true;
};

std::string HelpText(const Voice& voice, char defaultSeparator);
std::string VersionText();

// "lorit-calc: <problem>" and a line that points to --help.
std::string UsageMessage(const UsageError& error, const Voice& voice);

// An unknown class or grade, with the valid ones.
std::string UnknownClassMessage(std::string_view label, const Voice& voice);
std::string UnknownGradeMessage(std::string_view grade, const Voice& voice);

// Where a bad value was found: a line of a file (the file's name, "-" for
// standard input) or a group argument (its number from 1 and its text).
struct Place {
  std::string_view file;   // empty for an argument
  std::size_t line = 0;    // of the file
  std::string_view group;  // the argument, when there is no file
  std::size_t groupNumber = 0;
};

// A line of a schedule that cannot be read (LineProblem other than None and
// ReadFailed). `header` gives the expected field count.
std::string LineMessage(const Place& place, LineProblem problem, std::size_t found,
                        const Header& header, std::string_view duplicate, const Voice& voice);

// A field that cannot be used: names the place, the column (its number and
// its name in the header, when there is a file) and the text.
std::string FieldMessage(const Place& place, const FieldError& error, const Header* header,
                         char separator, const Voice& voice);

// How many further bad lines went unreported.
std::string MoreBadLinesMessage(std::size_t count, const Voice& voice);

// A file that cannot be opened or read, with the reason (an errno).
std::string OpenFailedMessage(std::string_view file, int error, const Voice& voice);
std::string ReadFailedMessage(std::string_view file, int error, const Voice& voice);

// The output could not be written (an errno).
std::string WriteFailedMessage(int error, const Voice& voice);

// The report's temporary file could not be made, written or read (an errno).
std::string TemporaryFileMessage(int error, const Voice& voice);

// Memory ran out.
std::string OutOfMemoryMessage(const Voice& voice);

}  // namespace calc
