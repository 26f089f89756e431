// A page's results leaving the window: copied as a table for a spreadsheet,
// saved as a PDF report, printed. A menu on each working page, opened by a
// right click, the menu key or Shift+F10, and three shortcuts that work
// anywhere in the window; each done action is confirmed.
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
  // Asks for a printer and prints the report of the page in front; a file
  // printed to is proposed where a report is saved.
  void Print();

 protected:
  // Opens the page menu for a context menu request on a working page, or
  // one from the keyboard elsewhere in the window (the page tabs) while a
  // working page is in front.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Asks the control with the focus for its context menu, as the menu key
  // does: Shift+F10, which the desktop does not turn into one everywhere.
  void RequestMenuAtFocus();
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
