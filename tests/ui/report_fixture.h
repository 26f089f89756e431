// A window whose desktop is scripted: the save dialog answers with a set
// path, the print dialog with a PDF file, and beeps and error messages are
// counted and kept.
#pragma once

#include <QPrinter>
#include <QStringList>
#include <memory>

#include "ui/UMain.h"

namespace test_support {

// What the window asked of the desktop, and what the test answers.
struct DesktopScript {
  int beeps = 0;
  QStringList suggested;  // the paths the save dialog proposed
  QString answerPath;     // what the save dialog returns; empty: cancelled
  int printDialogs = 0;
  QString printJob;       // the document name the print dialog was given
  QString printProposed;  // the file that printing to a file proposed
  QString printFile;      // printed to this PDF file; empty: print dialog cancelled
  QStringList errors;
};

inline std::unique_ptr<ui::TFMain> MakeScriptedWindow(char separator, DesktopScript& s) {
  ui::Desktop desktop;
  desktop.beep = [&s] { ++s.beeps; };
  desktop.openAddress = [](const QUrl&) {};
  desktop.reportPath = [&s](QWidget*, const QString& suggested) {
    s.suggested << suggested;
    return s.answerPath;
  };
  desktop.choosePrinter = [&s](QWidget*, QPrinter& printer) {
    ++s.printDialogs;
    s.printJob = printer.docName();
    s.printProposed = printer.outputFileName();
    if (s.printFile.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.printFile);
    return true;
  };
  desktop.showError = [&s](const QString& title, const QString& text) {
    s.errors << title + QStringLiteral(" | ") + text;
  };
  return std::make_unique<ui::TFMain>(separator, desktop);
}

}  // namespace test_support
