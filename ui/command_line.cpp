#include "ui/command_line.h"

#include <cstdio>
#include <string_view>

#include "console/argument_messages.h"
#include "console/locale_environment.h"
#include "console/output.h"
#include "ui/app_info.h"

namespace ui {
namespace {

// An option that the application object, its platform plugins or the widget
// style take from the command line. Qt reads each only as "-name", followed
// by its value as the next argument where it takes one.
struct QtOption {
  std::string_view name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {{"platform", true},
                                   {"platformpluginpath", true},
                                   {"platformtheme", true},
                                   {"plugin", true},
                                   {"qwindowgeometry", true},
                                   {"qwindowtitle", true},
                                   {"qwindowicon", true},
                                   {"session", true},
                                   {"style", true},
                                   {"stylesheet", true},
                                   {"widgetcount", false},
                                   {"testability", false},
                                   // X11's: Qt takes the first three where X11 is the platform, its
                                   // X11 plugin the rest.
                                   {"geometry", true},
                                   {"title", true},
                                   {"icon", true},
                                   {"display", true},
                                   {"name", true},
                                   {"visual", true},
                                   {"nograb", false},
                                   {"dograb", false}};

const QtOption* FindQtOption(std::string_view name) {
  for (const QtOption& option : kQtOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

constexpr char kHelpEnglish[] = R"(Usage: lorit [options]
Concrete characteristics and reinforcement calculator: opens its window.

Options:
  -h, --help            show this help and exit
  -v, --version         show the version and exit

Qt's standard options are accepted as well, among them:
  -platform NAME        display platform: xcb, wayland, offscreen ...
  -style NAME           widget style, for example Fusion
The manual page lorit(1) lists them all.

The same numbers for scripts and spreadsheets: lorit-calc, see lorit-calc(1).

Exit status: 0 when the window is closed or after --help or --version,
1 when no graphical display can be opened or this answer cannot be written,
2 on a wrong argument.
)";

constexpr char kHelpRussian[] = R"(Использование: lorit [параметры]
Характеристики бетона и арматурный калькулятор: открывает окно программы.

Параметры:
  -h, --help            показать эту справку и выйти
  -v, --version         показать версию и выйти

Принимаются и стандартные параметры Qt, среди них:
  -platform ИМЯ         графическая платформа: xcb, wayland, offscreen ...
  -style ИМЯ            стиль элементов, например Fusion
Полный список приведен на странице руководства lorit(1).

Те же числа для сценариев и таблиц: lorit-calc, см. lorit-calc(1).

Код завершения: 0 после закрытия окна или после --help и --version,
1 если не удалось открыть графический дисплей или вывести этот ответ,
2 при неверном аргументе.
)";

using console::ArgumentProblem;

// The user's terminal: the language of the texts written there and the
// character set of the locale.
class Terminal {
 public:
  Terminal()
      : env_(console::ProcessEnvironment()),
        russian_(console::ReadsRussian(env_)),
        codeset_(console::LocaleCodeset(env_)) {}

  bool Russian() const { return russian_; }

  // A UTF-8 text in the locale's character set.
  std::string Local(std::string_view utf8) const { return console::ToCharset(utf8, codeset_); }

  // Writes an answer on standard output; returns 0, or 1 after saying on
  // standard error that it could not be written.
  int Answer(std::string_view utf8) const {
    const int error = console::WriteAll(stdout, Local(utf8));
    if (error == 0) return 0;
    const std::string reason = console::WriteFailureReason(error, russian_);
    const std::string text =
        russian_ ? "lorit: не удалось записать в стандартный вывод: " + reason + "\n"
                 : "lorit: cannot write to standard output: " + reason + "\n";
    (void)console::WriteAll(stderr, Local(text));
    return kExitWriteFailed;
  }

  // Complains about a wrong argument on standard error, the argument as the
  // user typed it, and points to the help; returns the exit code.
  // The argument goes in as typed, in the terminal's own bytes.
  int Complain(ArgumentProblem problem, std::string_view argument) const {
    const console::ArgumentWords words = console::ArgumentProblemWords(problem, russian_);
    const std::string_view open = russian_ ? "«" : "'";
    const std::string_view close = russian_ ? "»" : "'";
    std::string text = Local("lorit: ") + Local(std::string(words.before) + std::string(open));
    text += argument;
    text += Local(std::string(close) + std::string(words.after) + "\n" +
                  console::HelpPointer("lorit", russian_));
    (void)console::WriteAll(stderr, text);
    return kExitUsage;
  }

 private:
  console::LocaleEnvironment env_;
  bool russian_;
  std::string codeset_;
};

}  // namespace

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  const Terminal terminal;
  CommandLine result;
  result.qtArguments.emplace_back(argc > 0 ? argv[0] : "lorit");
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      result.exitCode = terminal.Complain(ArgumentProblem::UnexpectedArgument, argument);
      return result;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // "-name", "--name", each with "=value" or without.
    const std::string_view body = argument.substr(argument[1] == '-' ? 2 : 1);
    const std::size_t equals = body.find('=');
    const std::string_view name = body.substr(0, equals);
    const std::string_view typed = argument.substr(0, argument.size() - body.size() + name.size());
    const bool hasValue = equals != std::string_view::npos;
    const bool help = name == "h" || name == "help";
    const bool version = name == "v" || name == "version";
    const QtOption* qt = FindQtOption(name);
    if (!help && !version && qt == nullptr) {
      result.exitCode = terminal.Complain(ArgumentProblem::UnknownOption, typed);
      return result;
    }
    if (hasValue && (help || version || !qt->takesValue)) {
      result.exitCode = terminal.Complain(ArgumentProblem::TakesNoValue, typed);
      return result;
    }
    if (help) {
      result.exitCode = terminal.Answer(terminal.Russian() ? kHelpRussian : kHelpEnglish);
      return result;
    }
    if (version) {
      result.exitCode = terminal.Answer(std::string("lorit ") + kVersion + "\n");
      return result;
    }
    result.qtArguments.push_back("-" + std::string(name));
    if (!qt->takesValue) continue;
    std::string_view value;
    if (hasValue) {
      value = body.substr(equals + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    }
    if (value.empty()) {
      result.exitCode = terminal.Complain(ArgumentProblem::NeedsValue, typed);
      return result;
    }
    result.qtArguments.emplace_back(value);
  }
  return result;
}

}  // namespace ui
