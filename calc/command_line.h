// The command line of lorit-calc: what the user asks for, or why the
// arguments cannot be understood.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/encoding.h"

namespace calc {

enum class Command { Concrete, Bars };
enum class Format { Text, Tsv, Csv, Json, Report };

// The formats by the names --format takes, in the order help and messages
// list them.
struct FormatName {
  std::string_view name;
  Format format;
};
inline constexpr std::array<FormatName, 5> kFormatNames{{{"text", Format::Text},
                                                         {"tsv", Format::Tsv},
                                                         {"csv", Format::Csv},
                                                         {"json", Format::Json},
                                                         {"report", Format::Report}}};

struct Request {
  bool help = false;
  bool version = false;
  Command command = Command::Concrete;
  Format format = Format::Text;
  // The decimal separator given by --separator; the user's when absent.
  std::optional<char> separator;

  // concrete CLASS [GRADE] [--plain]
  std::string classLabel;
  std::optional<std::string> grade;
  bool plain = false;

  // bars [GROUP...] [--file PATH] [--summary]
  std::vector<std::string> groups;
  std::optional<std::string> file;
  // The file's encoding as --encoding names it; nullopt to tell it from
  // the file.
  std::optional<Encoding> encoding;
  bool summary = false;
};

// Why a command line is wrong (exit status 2). `subject` is the argument or
// option concerned, as typed.
enum class UsageProblem {
  UnknownOption,        // --frob
  ValueForFlag,         // --plain=yes
  MissingValue,         // --format at the end
  UnknownFormat,        // --format xml
  UnknownSeparator,     // --separator ;
  UnknownEncoding,      // --encoding latin1
  NoCommand,            // nothing but options
  UnknownCommand,       // lorit-calc steel
  MissingClass,         // lorit-calc concrete
  ExtraArgument,        // lorit-calc concrete C25/30 П2 x
  OptionNotForCommand,  // --plain with bars, --file, --encoding or --summary with concrete
  MalformedGroup,       // 12:10 (not DIAMETER:COUNT:LENGTH)
  NoGroups,             // lorit-calc bars
  GroupsAndFile,        // lorit-calc bars 12:1:1000 --file s.csv
  FileTwice,            // --file a --file b
  SummaryInReport,      // bars --summary --format report: the record holds every group
};

struct UsageError {
  UsageProblem problem;
  std::string subject;

  bool operator==(const UsageError&) const = default;
};

// Reads the arguments after the program's name. Options may stand anywhere,
// written "--name value" or "--name=value"; "--" ends them. --help and
// --version win over everything after them and over any error. A GROUP has
// the form DIAMETER:COUNT:LENGTH with three non-empty parts; what the parts
// say is judged later, as data. For --format and --separator the last one
// given counts; --file may be given once. --encoding takes a name of
// kEncodingNames in any letter case.
//   {"concrete", "C25/30", "П2", "--plain"} -> Concrete, "C25/30", "П2", plain
//   {"bars", "12:10:6000", "--format=json"} -> Bars, groups {"12:10:6000"}, Json
//   {"bars", "12:10"} -> UsageError{MalformedGroup, "12:10"}
//   {"bars", "--file=s.csv", "--encoding", "Windows-1251"} -> Bars, file "s.csv", Cp1251
//   {"bars", "12:1:1", "--summary", "--format=report"}
//     -> UsageError{SummaryInReport, "--summary"}
std::variant<Request, UsageError> ParseCommandLine(const std::vector<std::string_view>& arguments);

// The three parts of a group argument; only for groups that passed
// ParseCommandLine.
struct GroupParts {
  std::string_view diameter;
  std::string_view count;
  std::string_view length;
};
GroupParts SplitGroup(std::string_view group);

}  // namespace calc
