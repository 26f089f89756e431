// The desktop's dialogs for a page report: where to save it, which printer
// to print it on.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ui {

// Asks where to save a report, proposing `suggested` (a full path): Qt's
// save dialog for PDF files, which adds ".pdf" to a name typed without it
// and asks before replacing an existing file. Empty when cancelled.
QString AskReportPath(QWidget* parent, const QString& suggested);

// Qt's print dialog for `printer`; where no printer is installed it still
// offers printing to a PDF file. False when cancelled.
bool AskPrinter(QWidget* parent, QPrinter& printer);

}  // namespace ui
