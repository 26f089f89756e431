#include "ui/application.h"

#include <QIcon>
#include <exception>

#include "ui/app_info.h"
#include "ui/platform.h"

namespace ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(&ShowErrorBox) {
  setApplicationName(QStringLiteral("lorit"));
  // With the display name equal to the window title Qt appends nothing to it.
  setApplicationDisplayName(QString::fromUtf8(kTitle));
  setApplicationVersion(QStringLiteral("1.0"));
  setDesktopFileName(QStringLiteral("lorit"));
  EnsureResources();
  setWindowIcon(QIcon(QStringLiteral(":/lorit.svg")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ReportCurrentException();
  }
  return false;
}

void Application::ReportCurrentException() {
  reporter_(QString::fromUtf8(kTitle), ErrorMessageText(CurrentExceptionMessage()));
}

QString CurrentExceptionMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return {};
  }
}

}  // namespace ui
