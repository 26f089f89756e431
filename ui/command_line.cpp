#include "ui/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>
#include <QString>
#include <cstdio>

#include "ui/app_info.h"

namespace ui {
namespace {

// Options that QGuiApplication, QApplication and the platform plugins take
// from the command line themselves; listed so the parser knows which of them
// carry a value. The application object removes them from argv later.
constexpr const char* kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "qwindowgeometry",
                                               "geometry",
                                               "qwindowtitle",
                                               "title",
                                               "qwindowicon",
                                               "icon",
                                               "session",
                                               "style",
                                               "stylesheet",
                                               "display",
                                               "name",
                                               "visual",
                                               "qmljsdebugger"};
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};

constexpr char kHelpEnglish[] = R"(Usage: lorit [options]
Concrete characteristics and reinforcement calculator: opens its window.

Options:
  -h, --help            show this help and exit
  -v, --version         show the version and exit

Qt's standard options are accepted as well, among them:
  -platform NAME        display platform: xcb, wayland, offscreen ...
  -style NAME           widget style, for example Fusion
  -reverse              lay the window out right to left
The manual page lorit(1) lists them all.

Exit status: 0 when the window is closed or after --help or --version,
1 when no graphical display can be opened, 2 on a wrong argument.
)";

constexpr char kHelpRussian[] = R"(Использование: lorit [параметры]
Характеристики бетона и арматурный калькулятор: открывает окно программы.

Параметры:
  -h, --help            показать эту справку и выйти
  -v, --version         показать версию и выйти

Принимаются и стандартные параметры Qt, среди них:
  -platform ИМЯ         графическая платформа: xcb, wayland, offscreen ...
  -style ИМЯ            стиль элементов, например Fusion
  -reverse              расположить окно справа налево
Полный список приведен на странице руководства lorit(1).

Код завершения: 0 после закрытия окна или после --help и --version,
1 если не удалось открыть графический дисплей, 2 при неверном аргументе.
)";

// Writes a text in the terminal's encoding. The texts hold no NUL character,
// so the checked fprintf of a fortified build may print them whole.
void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fprintf(stream, "%s", bytes.constData());
  std::fflush(stream);
}

// The short complaint about a wrong argument, with where to find help.
QString UsageError(const QString& problem, bool russian) {
  const QString hint = russian ? QStringLiteral("Справка: lorit --help\n")
                               : QStringLiteral("Try 'lorit --help' for more information.\n");
  return QStringLiteral("lorit: %1\n").arg(problem) + hint;
}

// An option's name with the dashes the user typed before it ("-frob" or
// "--frob"); its value, if any, left off.
QString AsTyped(const QString& name, const QStringList& arguments) {
  for (const QString& argument : arguments) {
    QString option = argument.section(u'=', 0, 0);
    if (option == u'-' + name || option == QStringLiteral("--") + name) return option;
  }
  return QStringLiteral("--") + name;
}

}  // namespace

bool UserReadsRussian() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && QLocale(languages.front()).language() == QLocale::Russian;
}

std::optional<int> AnswerCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // Qt's options are single-dash words ("-platform"), not clusters of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(version);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  const bool russian = UserReadsRussian();
  const bool parsed = parser.parse(arguments);
  if (parser.isSet(help)) {
    Write(stdout, QString::fromUtf8(russian ? kHelpRussian : kHelpEnglish));
    return 0;
  }
  if (parser.isSet(version)) {
    Write(stdout, QStringLiteral("lorit %1\n").arg(QString::fromUtf8(kVersion)));
    return 0;
  }
  if (!parsed) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      const QString problem = russian ? QStringLiteral("неизвестный параметр «%1»")
                                      : QStringLiteral("unknown option '%1'");
      Write(stderr, UsageError(problem.arg(AsTyped(unknown.front(), arguments)), russian));
    } else {
      // An option that lacks its value; Qt's text names it.
      Write(stderr, UsageError(parser.errorText(), russian));
    }
    return kExitUsage;
  }
  if (!parser.positionalArguments().isEmpty()) {
    const QString problem = russian ? QStringLiteral("лишний аргумент «%1»")
                                    : QStringLiteral("unexpected argument '%1'");
    Write(stderr, UsageError(problem.arg(parser.positionalArguments().front()), russian));
    return kExitUsage;
  }
  return std::nullopt;
}

}  // namespace ui
