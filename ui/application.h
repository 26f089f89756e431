// The application object: catches what escapes an event handler and shows it
// in an error box, and the loop carries on.
#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>

namespace ui {

// Shows one error: the caption and the message as given.
using ErrorReporter = std::function<void(const QString& caption, const QString& message)>;

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Replaces the error box, for tests.
  void SetErrorReporter(ErrorReporter reporter) { reporter_ = std::move(reporter); }

  // Shows the error in flight (call inside a catch block) in the error box.
  void ReportCurrentException();

 private:
  ErrorReporter reporter_;
  // Qt's own texts (the edit fields' context menu, the message box's
  // button) in the user's language.
  QTranslator qtTexts_;
};

// Creates the main window filled with its first results, centres it on the
// screen, shows it and runs the event loop until it is closed; returns the
// loop's exit code, or 1 after showing an error that escaped start-up.
// `beforeShow` sees the finished window just before it is shown.
int RunMainWindow(Application& app, const std::function<void(QWidget&)>& beforeShow = {});

// The message of the exception in flight: what() of a std::exception, empty
// for anything else. Call only inside a catch block.
QString CurrentExceptionMessage();

}  // namespace ui
