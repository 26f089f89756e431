// Start-up: answer the command line, initialise the application, title it,
// create the main window filled with its first results, and run the event
// loop until it is closed.
#include <QStringList>
#include <optional>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/platform_start.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (const std::optional<int> exitCode = ui::AnswerCommandLine(arguments)) return *exitCode;

  std::optional<ui::Application> app;
  {
    const ui::PlatformStartGuard platformStart;
    app.emplace(argc, argv);
  }
  return ui::RunMainWindow(*app);
}
