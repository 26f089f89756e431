/*
 * Runs modal Qt dialogs for a report: a PDF save dialog that returns the chosen path, empty on
 * cancel, and a print dialog that sets up the caller's printer.
 */
#include "ui/report_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

QString AskReportPath(QWidget* parent, const QString& suggested) {
  const QFileInfo proposed(suggested);
  QFileDialog dialog(parent, QStringLiteral("Сохранить отчёт в PDF"), proposed.absolutePath(),
                     QStringLiteral("PDF (*.pdf)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  // The folder came from the constructor; only the name is preselected here.
  dialog.selectFile(proposed.fileName());
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

bool AskPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace ui
