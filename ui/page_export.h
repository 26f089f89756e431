// A page's results leaving the window: copied as a table for a spreadsheet,
// saved as a PDF report, printed. A menu on each working page and three
// shortcuts that work anywhere in the window.
#pragma once

#include <QObject>
#include <QString>

#include "ui/UMain.h"

class QAction;
class QPagedPaintDevice;

namespace report {
struct Record;
}

namespace ui {

class PageExport : public QObject {
  Q_OBJECT

 public:
  // Adds the three actions to `window` (for their shortcuts) and as the
  // context menu of its calculator and concrete pages. The window owns the
  // result.
  PageExport(TFMain& window, char separator, Desktop desktop);

  // The page in front as a table, on the clipboard as tab-separated text
  // and as HTML.
  void CopyTable();
  // Asks for a file and writes the report of the page in front to it, all
  // or nothing; a failure is shown with the path and the reason.
  void SaveReport();
  // Asks for a printer and prints the report of the page in front.
  void Print();

 private:
  // True while the calculator or the concrete page is in front.
  bool WorkingPageInFront() const;
  // The record of the page in front, from its controls.
  report::Record PageRecord() const;
  // Lays the report out on `device`'s pages; false when it cannot be
  // painted on.
  bool Render(const report::Record& record, QPagedPaintDevice& device) const;
  void UpdateEnabled();

  TFMain& window_;
  char separator_;
  Desktop desktop_;
  QAction* copyTable_;
  QAction* saveReport_;
  QAction* print_;
};

// The file name proposed for a report, without ".pdf": its subject with
// characters that no file name may hold replaced by '-'.
//   "Бетон C25/30" -> "Бетон C25-30";  "Арматура" -> "Арматура"
QString ReportFileStem(const QString& subject);

}  // namespace ui
