#include "ui/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QMessageBox>

// The resources live in this static library; without an explicit
// registration the linker may drop them.
static void RegisterResources() { Q_INIT_RESOURCE(resources); }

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
  EnsureResources();
  static const QString family = [] {
    QString preferred = QStringLiteral("MS Sans Serif");
    if (QFontDatabase::families().contains(preferred)) return preferred;
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
    const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
    return loaded.isEmpty() ? QStringLiteral("Liberation Sans") : loaded.front();
  }();
  QFont font(family);
  font.setPointSize(8);
  return font;
}

}  // namespace ui
