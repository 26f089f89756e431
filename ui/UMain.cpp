// The window's handlers and work methods: read the controls, ask the core,
// write the texts back. Nothing is kept between events but the controls.
#include "ui/UMain.h"

#include <QEvent>
#include <QInputMethodEvent>

#include "concrete/page.h"
#include "rebar/calculator.h"
#include "ui/accessibility.h"
#include "ui/app_info.h"
#include "ui/page_export.h"
#include "ui/platform.h"

namespace ui {
namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Writes `text` into `field` only where it shows another text: a field left
// as it was sends a screen reader no event (a keystroke would otherwise
// rewrite every unchanged result and flood it), and keeps the cursor and
// selection a user has in it.
void ShowText(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
}

}  // namespace

Desktop SystemDesktop() { return {&SystemBeep, &OpenWebAddress}; }

Maker BuiltInMaker() { return {QString::fromUtf8(kContactEmail), QString::fromUtf8(kWebsiteHost)}; }

TFMain::TFMain(char separator, Desktop desktop, Maker maker, QWidget* parent)
    : QWidget(parent),
      separator_(separator),
      desktop_(std::move(desktop)),
      maker_(std::move(maker)) {
  EnsureResources();
  setObjectName(QStringLiteral("FMain"));
  setWindowTitle(QString::fromUtf8(kTitle));
  setFont(WindowFont());
  setAutoFillBackground(true);
  resize(441, 273);
  InstallAccessibility();

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(8, 8, 425, 257);
  BuildCalculatorPage();
  BuildConcretePage();
  BuildAboutPage();
  PageControl1->setCurrentWidget(TabSheet1);
  SetFocusOrder();
  SetAccessibleNames();
  announcer_ = new Announcer(this);
  notice_ = new Notice(this);
  // A note belongs to the page it was shown on.
  connect(PageControl1, &QTabWidget::currentChanged, notice_, &Notice::Withdraw);
  BindEvents();
  new PageExport(*this, separator_, desktop_);
  FormCreate();
}

QUrl TFMain::WebsiteAddress() const {
  if (maker_.websiteHost.isEmpty()) return {};
  return QUrl(QStringLiteral("https://%1/").arg(maker_.websiteHost));
}

void TFMain::FormCreate() {
  ShowBeton();
  CalcArm();
}

void TFMain::cbBetonChange() { ShowBeton(); }

void TFMain::cbDiam1Change() { CalcArm(); }

void TFMain::cbKol1KeyPress(QObject*, QChar& Key) {
  const bool digit = Key >= QLatin1Char('0') && Key <= QLatin1Char('9');
  if (digit || Key == QChar(u'\b')) return;
  Key = QChar();
  desktop_.beep();
}

void TFMain::Confirm(const QString& text) { notice_->Show(text, NoticePlace()); }

void TFMain::Label10Click() {
  const QUrl address = WebsiteAddress();
  if (!address.isEmpty()) desktop_.openAddress(address);
}

bool TFMain::eventFilter(QObject* watched, QEvent* event) {
  QString typed;
  if (event->type() == QEvent::KeyPress) {
    typed = TypedCharacters(*static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::InputMethod) {
    typed = static_cast<QInputMethodEvent*>(event)->commitString();
  }
  for (QChar ch : typed) {
    cbKol1KeyPress(watched, ch);
    if (ch.isNull()) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFMain::ShowBeton() {
  // The characteristics and the design values computed from their texts, as
  // the page shows them (the command line computes them the same way).
  const concrete::ConcretePageTexts page = concrete::ConcretePage(
      cbBeton->currentIndex(), cbPlastic->currentIndex(), cbArm->isChecked(), separator_);
  const concrete::PageFields texts = page.Fields();
  const std::array<QLineEdit*, concrete::kPageFieldCount> fields = ConcreteFields();
  for (std::size_t i = 0; i < concrete::kCharacteristicCount; ++i) {
    ShowText(fields[i], Text(texts[i]));
  }
  CalcYc(texts);
}

void TFMain::CalcYc(const concrete::PageFields& texts) {
  // Every class in the list has readable fck and fctk,0.05 texts; were the
  // design values to fail, their three fields would be left empty.
  const std::array<QLineEdit*, concrete::kPageFieldCount> fields = ConcreteFields();
  for (std::size_t i = concrete::kCharacteristicCount; i < concrete::kPageFieldCount; ++i) {
    ShowText(fields[i], Text(texts[i]));
  }
}

std::array<QLineEdit*, concrete::kPageFieldCount> TFMain::ConcreteFields() const {
  return {lefck, lefctk005, lefctk095, lefcgcube, lefcm, lefctm, leEcm, leYc, lefcd, lefctd};
}

const rebar::BarRow& TFMain::GetDiamData(const QComboBox* diameterList) const {
  return rebar::BarTable::Row(diameterList->currentIndex());
}

void TFMain::CalcArm() {
  std::array<rebar::GroupInput, rebar::kGroupCount> groups;
  static_assert(std::tuple_size_v<decltype(groups)> == std::tuple_size_v<CalculatorRows>);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const CalculatorRow& row = rows_[i];
    groups[i] = {row.diameter->currentIndex(), row.count->currentText().toStdString(),
                 row.length->text().toStdString()};
  }
  const rebar::Recalculation result = rebar::Recalculate(groups, separator_);
  static_assert(std::tuple_size_v<decltype(result.groups)> == std::tuple_size_v<CalculatorRows>);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const CalculatorRow& row = rows_[i];
    const rebar::GroupTexts& out = result.groups[i];
    // A reset raises this recalculation again for the new field text; it
    // gives the same results, so the nesting is harmless.
    if (out.count != groups[i].count) row.count->setEditText(Text(out.count));
    if (out.length != groups[i].length) row.length->setText(Text(out.length));
    ShowText(row.area, Text(out.area));
    ShowText(row.mass, Text(out.mass));
    // Told once the typing pauses: a result for every digit would outrun
    // the speech.
    if (DescribeResults(row)) announcer_->AnnounceAfterPause(row.diameter->accessibleDescription());
  }
  ShowText(eAs, Text(result.totalArea));
  ShowText(eM, Text(result.totalMass));
}

}  // namespace ui
