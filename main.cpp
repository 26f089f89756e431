// Start-up: answer the command line, initialise the application, title it,
// create the main window filled with its first results, and run the event
// loop until it is closed.
#include <optional>
#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/command_line.h"
#include "ui/platform_start.h"

int main(int argc, char** argv) {
  ui::CommandLine commandLine = ui::ReadCommandLine(argc, argv);
  if (commandLine.exitCode) return *commandLine.exitCode;

  // Qt's options as Qt reads them; the application object keeps the count
  // and the pointers for its whole life, so they are declared before it.
  std::vector<char*> qtArgv;
  for (std::string& argument : commandLine.qtArguments) qtArgv.push_back(argument.data());
  int qtArgc = static_cast<int>(qtArgv.size());
  qtArgv.push_back(nullptr);

  std::optional<ui::Application> app;
  {
    const ui::PlatformStartGuard platformStart;
    app.emplace(qtArgc, qtArgv.data());
  }
  return ui::RunMainWindow(*app);
}
