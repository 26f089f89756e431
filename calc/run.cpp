#include "calc/run.h"

#include <algorithm>
#include <array>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "calc/bar_group.h"
#include "calc/bars_report.h"
#include "calc/command_line.h"
#include "calc/concrete_report.h"
#include "calc/messages.h"
#include "concrete/class_table.h"
#include "console/output.h"

namespace calc {
namespace {

// Characters of the calculation record that the Russian 8-bit sets or plain
// ASCII may lack, and how the program writes them there. The C library
// writes γ as '?' or "g" ("γc" would read "?c" or "gc"): the window's own
// caption spells it "Yc". It writes the multiplication dot of the formulas
// as '?' in ASCII and as '.' in ISO-8859-5, where "0.888 . 10" would read as
// decimals: "x" is the plain-text times sign.
struct Spelling {
  std::string_view character;
  std::string_view spelt;
};
constexpr std::array<Spelling, 2> kSpellings{{{"γ", "Y"}, {"·", "x"}}};

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text with every `spelling.character` replaced by its spelling.
std::string Spelt(std::string_view text, const Spelling& spelling) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find(spelling.character); at != std::string_view::npos;
       at = text.find(spelling.character, start)) {
    out.append(text.substr(start, at - start));
    out.append(spelling.spelt);
    start = at + spelling.character.size();
  }
  out.append(text.substr(start));
  return out;
}

// Texts for people in the user's character set; others pass as UTF-8.
class ConvertingOutput : public Output {
 public:
  ConvertingOutput(Output& target, std::string codeset)
      : target_(target), codeset_(std::move(codeset)) {
    // A character the set has comes out as a byte of its own; one it lacks
    // comes out as the C library's ASCII stand-in, and is spelt instead.
    for (const Spelling& spelling : kSpellings) {
      if (IsAscii(console::ToCharset(spelling.character, codeset_))) spellings_.push_back(spelling);
    }
  }

 protected:
  // Every write is whole lines, so no character is split between two calls.
  int Deliver(std::string_view bytes) override {
    if (spellings_.empty()) {
      target_.Write(console::ToCharset(bytes, codeset_));
    } else {
      std::string text(bytes);
      for (const Spelling& spelling : spellings_) text = Spelt(text, spelling);
      target_.Write(console::ToCharset(text, codeset_));
    }
    return target_.Error();
  }

 private:
  Output& target_;
  std::string codeset_;
  std::vector<Spelling> spellings_;
};

class Program {
 public:
  Program(const Environment& environment, Streams& streams)
      : environment_(environment), streams_(streams) {
    voice_.russian = environment.russian;
    // « and » where the set has them (a byte each, or UTF-8 as it is);
    // elsewhere '"', which reads better than a transliteration such as <<.
    const std::string quotes = console::ToCharset("«»", environment.codeset);
    voice_.guillemets = quotes == "«»" || quotes.size() == 2;
  }

  int Run(const std::vector<std::string_view>& arguments);

 private:
  // Each message goes out at once, when its fault is met: a long or endless
  // input must not hold them back.
  void Say(const std::string& message) {
    streams_.err().Write(console::ToCharset(message, environment_.codeset));
    streams_.err().Flush();
  }
  // Standard output flushed; a failure is reported and gives kExitBadInput.
  int Finish(int status);
  int Concrete(const Request& request, Output& out);
  int Bars(const Request& request, Output& out);
  int Schedule(const Request& request, Output& out);
  // Takes a good group into the totals, and shows it unless a bad line came
  // before it.
  void Take(std::string_view mark, const Group& group, std::string_view count,
            std::string_view length, bool summary, BarsReport& report);
  // Ends the groups: the total or the summary, or kExitBadInput when a line
  // was bad or the output failed.
  int Close(bool summary, BarsReport& report, Output& out);
  // Counts a bad line and reports it while fewer than kReportedBadLines were.
  void Bad(const std::string& message) {
    if (++badLines_ <= kReportedBadLines) Say(message);
  }

  const Environment& environment_;
  Streams& streams_;
  Voice voice_;
  char separator_ = '.';
  Format format_ = Format::Text;
  std::size_t badLines_ = 0;
  // Totals of the groups in order, and by diameter for --summary.
  rebar::Totals totals_;
  DiameterTotals byDiameter_;
};

int Program::Finish(int status) {
  if (const int error = streams_.out().Flush(); error != 0) {
    Say(WriteFailedMessage(error, voice_));
    status = kExitBadInput;
  }
  streams_.err().Flush();
  return status;
}

int Program::Run(const std::vector<std::string_view>& arguments) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    Say(UsageMessage(*error, voice_));
    return Finish(kExitUsage);
  }
  const Request& request = std::get<Request>(parsed);
  separator_ = request.separator.value_or(environment_.separator);
  format_ = request.format;

  // Texts for people go out in the user's character set, data as UTF-8.
  const bool forPeople = request.help || request.version || request.format == Format::Text ||
                         request.format == Format::Report;
  std::optional<ConvertingOutput> converted;
  if (forPeople) converted.emplace(streams_.out(), environment_.codeset);
  Output& out = converted ? static_cast<Output&>(*converted) : streams_.out();

  int status = kExitSuccess;
  if (request.help) {
    out.Write(HelpText(voice_, environment_.separator));
  } else if (request.version) {
    out.Write(VersionText());
  } else if (request.command == Command::Concrete) {
    status = Concrete(request, out);
  } else {
    status = Bars(request, out);
  }
  out.Flush();
  return Finish(status);
}

int Program::Concrete(const Request& request, Output& out) {
  // Names are typed in the terminal's character set, as the messages that
  // list them are written.
  const std::string classLabel = console::FromCharset(request.classLabel, environment_.codeset);
  const auto classIndex = concrete::ConcreteClassTable::ClassIndexOf(classLabel);
  if (!classIndex) {
    Say(UnknownClassMessage(classLabel, voice_));
    return kExitBadInput;
  }
  ConcreteState state;
  state.classIndex = *classIndex;
  state.reinforced = !request.plain;
  if (request.grade) {
    const std::string grade = console::FromCharset(*request.grade, environment_.codeset);
    const auto gradeIndex = concrete::ConcreteClassTable::GradeIndexOf(grade);
    if (!gradeIndex) {
      Say(UnknownGradeMessage(grade, voice_));
      return kExitBadInput;
    }
    state.gradeIndex = *gradeIndex;
  }
  WriteConcrete(request.format, state, separator_, environment_.russian, out);
  return kExitSuccess;
}

void Program::Take(std::string_view mark, const Group& group, std::string_view count,
                   std::string_view length, bool summary, BarsReport& report) {
  totals_.Add(group.values);
  if (badLines_ > 0) return;  // nothing is shown after a bad line
  if (summary) {
    auto& sum = byDiameter_[static_cast<std::size_t>(group.diameterIndex)];
    if (!sum) sum.emplace();
    sum->Add(group.values);
  } else {
    report.Add(mark, group, count, length);
  }
}

int Program::Close(bool summary, BarsReport& report, Output& out) {
  if (badLines_ > kReportedBadLines) {
    Say(MoreBadLinesMessage(badLines_ - kReportedBadLines, voice_));
  }
  if (badLines_ > 0 || out.Error() != 0) return kExitBadInput;
  if (summary) {
    WriteSummary(format_, separator_, environment_.russian, byDiameter_, totals_, out);
  } else if (const int error = report.End(totals_); error != 0) {
    Say(TemporaryFileMessage(error, voice_));
    return kExitBadInput;
  }
  return kExitSuccess;
}

int Program::Bars(const Request& request, Output& out) {
  if (request.file) return Schedule(request, out);
  // The groups of the command line are all checked before anything is
  // written: they are few, and a bad one leaves no output at all.
  std::vector<std::pair<GroupParts, Group>> groups;
  for (std::size_t i = 0; i < request.groups.size(); ++i) {
    const GroupParts parts = SplitGroup(request.groups[i]);
    const GroupReading reading =
        ReadGroup({{}, parts.diameter, parts.count, parts.length}, separator_);
    if (reading.error) {
      Bad(FieldMessage({{}, 0, request.groups[i], i + 1}, *reading.error, nullptr, separator_,
                       voice_));
    } else {
      groups.emplace_back(parts, *reading.group);
    }
  }
  BarsReport report(request.format, separator_, environment_.russian, false, out);
  if (badLines_ > 0) return Close(request.summary, report, out);
  if (!request.summary) report.Begin();
  for (const auto& [parts, group] : groups) {
    Take({}, group, parts.count, parts.length, request.summary, report);
  }
  return Close(request.summary, report, out);
}

int Program::Schedule(const Request& request, Output& out) {
  const std::string& file = *request.file;
  std::unique_ptr<ByteSource> opened;
  ByteSource* source = &streams_.in();
  if (file != "-") {
    int error = 0;
    opened = streams_.Open(file, error);
    if (!opened) {
      Say(OpenFailedMessage(file, error, voice_));
      return kExitBadInput;
    }
    source = opened.get();
  }

  ScheduleReader reader(*source);
  const LineProblem problem = reader.ReadHeader();
  if (problem == LineProblem::ReadFailed) {
    Say(ReadFailedMessage(file, static_cast<int>(reader.Detail()), voice_));
    return kExitBadInput;
  }
  if (problem != LineProblem::None) {
    Say(LineMessage({file, reader.Line(), {}, 0}, problem, 0, reader.header(),
                    reader.DuplicateName(), voice_));
    return kExitBadInput;
  }
  const Header& header = reader.header();
  const auto mark = header.PositionOf(Column::Mark);
  const std::size_t diameter = *header.PositionOf(Column::Diameter);
  const std::size_t count = *header.PositionOf(Column::Count);
  const std::size_t length = *header.PositionOf(Column::Length);

  BarsReport report(request.format, separator_, environment_.russian, mark.has_value(), out);
  if (!request.summary) report.Begin();
  while (reader.Next() && out.Error() == 0) {
    const Place place{file, reader.Line(), {}, 0};
    if (reader.Problem() == LineProblem::ReadFailed) {
      Say(ReadFailedMessage(file, static_cast<int>(reader.Detail()), voice_));
      ++badLines_;
      break;
    }
    if (reader.Problem() != LineProblem::None) {
      Bad(LineMessage(place, reader.Problem(), reader.Detail(), header, {}, voice_));
      continue;
    }
    const auto& fields = reader.Fields();
    const GroupFields group{mark ? fields[*mark] : std::string_view(), fields[diameter],
                            fields[count], fields[length]};
    const GroupReading reading = ReadGroup(group, separator_);
    if (reading.error) {
      Bad(FieldMessage(place, *reading.error, &header, separator_, voice_));
      continue;
    }
    Take(group.mark, *reading.group, group.count, group.length, request.summary, report);
  }
  return Close(request.summary, report, out);
}

}  // namespace

int Run(const std::vector<std::string_view>& arguments, const Environment& environment,
        Streams& streams) {
  try {
    Program program(environment, streams);
    return program.Run(arguments);
  } catch (const std::bad_alloc&) {
    // Whatever was being held is gone with the program's state; what was
    // written stays, and the user is told in words rather than by an abort.
    Voice voice;
    voice.russian = environment.russian;
    streams.out().Flush();
    streams.err().Write(console::ToCharset(OutOfMemoryMessage(voice), environment.codeset));
    streams.err().Flush();
    return kExitBadInput;
  }
}

}  // namespace calc
