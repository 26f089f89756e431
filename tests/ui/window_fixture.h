// A window under test with a counting beep and browser in place of the
// desktop's, and small helpers to read what the user sees.
#pragma once

#include <QList>
#include <QUrl>
#include <memory>

#include "ui/UMain.h"

namespace test_support {

struct DesktopLog {
  int beeps = 0;
  QList<QUrl> opened;
};

// `maker` stands in for the contact address and web site of the build.
inline std::unique_ptr<ui::TFMain> MakeWindow(char separator, DesktopLog& log,
                                              const ui::Maker& maker = ui::BuiltInMaker()) {
  ui::Desktop desktop{[&log] { ++log.beeps; }, [&log](const QUrl& url) { log.opened << url; }};
  return std::make_unique<ui::TFMain>(separator, desktop, maker);
}

// Expected texts are written with a full stop for the decimal separator.
inline QString Sep(QString text, char separator) {
  return text.replace(QLatin1Char('.'), QLatin1Char(separator));
}

}  // namespace test_support
