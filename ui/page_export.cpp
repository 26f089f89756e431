#include "ui/page_export.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTextOption>
#include <vector>

#include "report/page_table.h"
#include "report/record.h"
#include "report/render.h"
#include "ui/app_info.h"

namespace ui {
namespace {

// A4 upright with margins that every printer can print.
QPageLayout ReportPage() {
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
          QPageLayout::Millimeter};
}

// The report's text size: small enough that either page's record, with its
// long hints, fits on one sheet.
constexpr qreal kReportPointSize = 8.5;

QAction* MakeAction(QObject* parent, const char* name, const QString& text,
                    const QKeySequence& shortcut) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  // Shown in the menu on every desktop, so the menu teaches the chord and a
  // screen reader announces it with the entry.
  action->setShortcutVisibleInContextMenu(true);
  return action;
}

// Whether printing goes through Qt's own print dialog, which offers printing
// to a PDF file under the printer's output file name and clears that name
// when the user picks a printer. The system's dialogs on Windows and macOS
// keep it, and would send a printer's job into the file.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
constexpr bool kQtsOwnPrintDialog = false;
#else
constexpr bool kQtsOwnPrintDialog = true;
#endif

// The folder a report is proposed in, saved or printed to a file: the
// user's documents folder where there is one, else the home folder.
QString ReportFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty() || !QDir(documents).exists()) return QDir::homePath();
  return documents;
}

std::vector<rebar::GroupInput> ShownGroups(const TFMain& window) {
  std::vector<rebar::GroupInput> groups;
  for (const CalculatorRow& row : window.Rows()) {
    groups.push_back({row.diameter->currentIndex(), row.count->currentText().toStdString(),
                      row.length->text().toStdString()});
  }
  return groups;
}

}  // namespace

QString ReportFileStem(const QString& subject) {
  QString name = subject;
  for (const QChar c : QStringLiteral("/\\:*?\"<>|")) name.replace(c, QLatin1Char('-'));
  return name;
}

PageExport::PageExport(TFMain& window, char separator, Desktop desktop)
    : QObject(&window), window_(window), separator_(separator), desktop_(std::move(desktop)) {
  copyTable_ = MakeAction(this, "actCopyTable", QStringLiteral("Копировать таблицу"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  saveReport_ = MakeAction(this, "actSaveReport", QStringLiteral("Сохранить отчёт в PDF…"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
  print_ =
      MakeAction(this, "actPrint", QStringLiteral("Печать…"), QKeySequence(Qt::CTRL | Qt::Key_P));
  const QList<QAction*> actions{copyTable_, saveReport_, print_};
  // The window carries the shortcuts wherever the focus is; each working
  // page shows them as its menu, which a right click anywhere outside an
  // edit field (whose own menu carries them after its own) or the menu key
  // opens. The menu is made anew each time it opens (eventFilter).
  window.addActions(actions);
  for (QWidget* page : {window.TabSheet1, window.TabSheet2}) {
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
    page->addActions(actions);
    page->installEventFilter(this);
    // A closed list has no menu of its own but keeps a right click from
    // reaching the page; it leaves it to the page. An editable list keeps
    // its line's menu.
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
      if (!list->isEditable()) list->setContextMenuPolicy(Qt::NoContextMenu);
    }
  }
  window.installEventFilter(this);
  // Shift+F10 opens a context menu where the menu key does.
  auto* menuKey = new QAction(this);
  menuKey->setObjectName(QStringLiteral("actContextMenu"));
  menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  window.addAction(menuKey);
  connect(menuKey, &QAction::triggered, this, &PageExport::RequestMenuAtFocus);
  connect(copyTable_, &QAction::triggered, this, &PageExport::CopyTable);
  connect(saveReport_, &QAction::triggered, this, &PageExport::SaveReport);
  connect(print_, &QAction::triggered, this, &PageExport::Print);
  connect(window.PageControl1, &QTabWidget::currentChanged, this, &PageExport::UpdateEnabled);
  UpdateEnabled();
}

bool PageExport::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
  const auto* request = static_cast<QContextMenuEvent*>(event);
  const QWidget* page = nullptr;
  if (watched == window_.TabSheet1 || watched == window_.TabSheet2) {
    page = static_cast<QWidget*>(watched);
  } else if (watched == &window_ && request->reason() == QContextMenuEvent::Keyboard &&
             WorkingPageInFront()) {
    page = window_.PageControl1->currentWidget();
  } else {
    return QObject::eventFilter(watched, event);
  }
  // Entries of its own each time (Qt's menu for a page's actions would
  // reuse the first menu's accessible entries, which a screen reader then
  // no longer reads).
  auto* menu = new QMenu(&window_);
  AddMenuEntries(menu, page->actions());
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(request->globalPos());
  return true;
}

void PageExport::RequestMenuAtFocus() {
  QWidget* focus = QApplication::focusWidget();
  if (!focus || focus->window() != &window_) return;
  // Where the menu key puts it: at the text cursor, or over the control.
  const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
  QApplication::sendEvent(focus, &request);
}

bool PageExport::WorkingPageInFront() const {
  const QWidget* page = window_.PageControl1->currentWidget();
  return page == window_.TabSheet1 || page == window_.TabSheet2;
}

void PageExport::UpdateEnabled() {
  // The About page has no results: its chords do nothing there.
  const bool working = WorkingPageInFront();
  for (QAction* a : {copyTable_, saveReport_, print_}) a->setEnabled(working);
}

report::Record PageExport::PageRecord() const {
  if (window_.PageControl1->currentWidget() == window_.TabSheet2) {
    return report::ConcreteRecord(window_.cbBeton->currentIndex(),
                                  window_.cbPlastic->currentIndex(), window_.cbArm->isChecked(),
                                  separator_);
  }
  return report::BarsRecord(ShownGroups(window_), separator_);
}

void PageExport::CopyTable() {
  if (!WorkingPageInFront()) return;
  const report::Table table = window_.PageControl1->currentWidget() == window_.TabSheet2
                                  ? report::ConcreteTable(window_.cbBeton->currentIndex(),
                                                          window_.cbPlastic->currentIndex(),
                                                          window_.cbArm->isChecked(), separator_)
                                  : report::BarsTable(ShownGroups(window_), separator_);
  auto* data = new QMimeData;
  data->setText(FromUtf8(report::Tsv(table)));
  data->setHtml(FromUtf8(report::HtmlTable(table, separator_)));
  QGuiApplication::clipboard()->setMimeData(data);
  window_.Confirm(QStringLiteral("Таблица скопирована"));
}

bool PageExport::Render(const report::Record& record, QPagedPaintDevice& device) const {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  QTextDocument document;
  // Laid out at the device's resolution, so the text's point size is kept.
  document.documentLayout()->setPaintDevice(&device);
  QFont font = WindowFont();
  font.setPointSizeF(kReportPointSize);
  document.setDefaultFont(font);
  // Lines break between words only: a number or a symbol is never cut, its
  // column widens instead.
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(wrap);
  const QString made =
      QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
  document.setHtml(FromUtf8(report::ReportHtml(record, kTitle, made.toStdString())));
  const QSizeF page = device.pageLayout().paintRectPixels(device.logicalDpiX()).size();
  document.setPageSize(page);
  for (int i = 0; i < document.pageCount(); ++i) {
    if (i > 0) device.newPage();
    const QRectF shown(QPointF(0, i * page.height()), page);
    painter.save();
    painter.translate(0, -shown.top());
    document.drawContents(&painter, shown);
    painter.restore();
  }
  return painter.end();
}

void PageExport::SaveReport() {
  if (!WorkingPageInFront()) return;
  const report::Record record = PageRecord();
  const QString path = desktop_.reportPath(
      &window_, QDir(ReportFolder())
                    .filePath(ReportFileStem(FromUtf8(record.subject)) + QStringLiteral(".pdf")));
  if (path.isEmpty()) return;

  // Written to a temporary file beside the target and renamed over it only
  // when every byte is out: a failure leaves no partial file and an existing
  // one as it was.
  QSaveFile file(path);
  QString reason;
  if (file.open(QIODevice::WriteOnly)) {
    {
      QPdfWriter writer(&file);
      writer.setPageLayout(ReportPage());
      writer.setTitle(FromUtf8(record.title + ", " + record.subject));
      writer.setCreator(QString::fromUtf8(kTitle));
      if (!Render(record, writer)) reason = file.errorString();
    }
    if (reason.isEmpty() && !file.commit()) reason = file.errorString();
  } else {
    reason = file.errorString();
  }
  if (reason.isEmpty()) {
    window_.Confirm(QStringLiteral("Отчёт сохранён: %1").arg(QFileInfo(path).fileName()));
    return;
  }
  file.cancelWriting();
  desktop_.showError(QString::fromUtf8(kTitle),
                     ErrorMessageText(QStringLiteral("Не удалось сохранить отчёт в файл «%1»: %2")
                                          .arg(QDir::toNativeSeparators(path), reason)));
}

void PageExport::Print() {
  if (!WorkingPageInFront()) return;
  const report::Record record = PageRecord();
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(ReportPage());
  // The print queue's name for the job.
  const QString stem = ReportFileStem(FromUtf8(record.subject));
  printer.setDocName(stem);
  printer.setCreator(QString::fromUtf8(kTitle));
  if (kQtsOwnPrintDialog) {
    // Printing to a file proposes the file where a save would; the printer
    // that the dialog offers first is still the system's default, where
    // there is one (a file name alone would select printing to a file).
    printer.setOutputFileName(QDir(ReportFolder()).filePath(stem + QStringLiteral(".pdf")));
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) {
      printer.setOutputFormat(QPrinter::NativeFormat);
    }
  }
  if (!desktop_.choosePrinter(&window_, printer)) return;
  if (!Render(record, printer)) {
    desktop_.showError(QString::fromUtf8(kTitle),
                       ErrorMessageText(QStringLiteral("Не удалось напечатать отчёт")));
    return;
  }
  // Where the report went: a file by its name, a printer by its name.
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    window_.Confirm(QStringLiteral("Отчёт напечатан в файл: %1")
                        .arg(QFileInfo(printer.outputFileName()).fileName()));
  } else {
    window_.Confirm(QStringLiteral("Отчёт отправлен на принтер: %1").arg(printer.printerName()));
  }
}

}  // namespace ui
