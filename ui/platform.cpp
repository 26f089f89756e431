#include "ui/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QMessageBox>

// The resources live in this static library; without an explicit
// registration the linker may drop them.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }
#ifdef LORIT_BUNDLE_FONT
static void RegisterFontResource() { Q_INIT_RESOURCE(fonts); }
#endif

namespace ui {

void EnsureResources() {
  static const bool registered = (RegisterResources(), true);
  (void)registered;
}

char DecimalSeparatorOf(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  if (point == QStringLiteral(",")) return ',';
  return '.';
}

QString ErrorMessageText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + u'.';
  return message;
}

void SystemBeep() { QApplication::beep(); }

void OpenWebAddress(const QUrl& address) { QDesktopServices::openUrl(address); }

void ShowErrorBox(const QString& title, const QString& text) {
  QMessageBox::critical(nullptr, title, text);
}

QFont WindowFont() {
  static const QString family = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& name :
         {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")}) {
      if (installed.contains(name)) return name;
    }
#ifdef LORIT_BUNDLE_FONT
    RegisterFontResource();
    const int id =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
    if (!loaded.isEmpty()) return loaded.front();
#endif
    // Left to the font system's substitution (fontconfig maps it to a font
    // with Arial's metrics where one is installed).
    return QStringLiteral("Liberation Sans");
  }();
  QFont font(family);
  font.setPointSize(8);
  return font;
}

}  // namespace ui
