#include "ui/application.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <exception>

#include "ui/UMain.h"
#include "ui/app_info.h"
#include "ui/platform.h"

// The icons live in this static library; without an explicit registration
// the linker may drop them.
static void RegisterIcons() { Q_INIT_RESOURCE(icons); }

namespace ui {
namespace {

// The application icon from its PNG renderings, at the sizes Qt gives the
// window system for a scalable icon, so no SVG code is loaded at start. The
// reader is told the format and not to detect one: detecting asks, and so
// loads, every image plugin before Qt's own PNG reader.
QIcon ApplicationIcon() {
  RegisterIcons();
  QIcon icon;
  for (const int size : {16, 32, 64, 128}) {
    QImageReader reader(QStringLiteral(":/icons/lorit-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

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
  // The window is Russian and laid out left to right; a right-to-left
  // language's translation of Qt's own texts (Arabic, Persian, Hebrew) or
  // -reverse would mirror the tabs and list buttons but not the fields
  // placed beside their captions.
  setLayoutDirection(Qt::LeftToRight);
  EnsureResources();
  setWindowIcon(ApplicationIcon());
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
