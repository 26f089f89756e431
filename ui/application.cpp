#include "ui/application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "ui/UMain.h"
#include "ui/app_info.h"
#include "ui/platform.h"

namespace ui {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), reporter_(&ShowErrorBox) {
  setApplicationName(QStringLiteral("lorit"));
  // With the display name equal to the window title Qt appends nothing to it.
  setApplicationDisplayName(QString::fromUtf8(kTitle));
  setApplicationVersion(QString::fromUtf8(kVersion));
  setDesktopFileName(QString::fromUtf8(kAppId));
  if (qtTexts_.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(&qtTexts_);
  }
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

int RunMainWindow(Application& app, const std::function<void(QWidget&)>& beforeShow) {
  try {
    TFMain FMain(DecimalSeparatorOf(QLocale::system()));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      FMain.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FMain.size(),
                                            screen->availableGeometry()));
    }
    if (beforeShow) beforeShow(FMain);
    FMain.show();
    return Application::exec();
  } catch (...) {
    app.ReportCurrentException();
    return 1;
  }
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
