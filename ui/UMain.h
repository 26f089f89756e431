// The main window: the reinforcement calculator, the concrete
// characteristics and the About page.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QUrl>
#include <QWidget>
#include <array>
#include <functional>

#include "concrete/page.h"
#include "rebar/bar_table.h"
#include "rebar/calculator.h"
#include "ui/accessibility.h"
#include "ui/notice.h"
#include "ui/platform.h"
#include "ui/report_dialogs.h"
#include "ui/widgets.h"

namespace ui {

// What the window asks of the desktop; tests put counters in their place.
struct Desktop {
  std::function<void()> beep;
  std::function<void(const QUrl&)> openAddress;
  // Where to save a page's report; empty when the user cancels.
  std::function<QString(QWidget* parent, const QString& suggested)> reportPath = &AskReportPath;
  // Sets up a printer for a page's report; false when the user cancels.
  std::function<bool(QWidget* parent, QPrinter& printer)> choosePrinter = &AskPrinter;
  // An error message box with a title and a text.
  std::function<void(const QString& title, const QString& text)> showError = &ShowErrorBox;
};

// The desktop's own beep and browser.
Desktop SystemDesktop();

// The maker's contact address and web site host shown on the About page;
// an empty one leaves its text blank (and the link inactive).
struct Maker {
  QString email;
  QString websiteHost;
};

// The address and host this build was configured with.
Maker BuiltInMaker();

// The controls of one calculator row. Their object names end in the row
// number, 1 to rebar::kGroupCount: cbDiam1, cbKol1, eLen1, eAs1, eM1 for the
// first row.
struct CalculatorRow {
  QComboBox* diameter = nullptr;  // cbDiam<i>
  QComboBox* count = nullptr;     // cbKol<i>
  QLineEdit* length = nullptr;    // eLen<i>
  QLineEdit* area = nullptr;      // eAs<i>
  QLineEdit* mass = nullptr;      // eM<i>
};

// One row of controls for each bar group, row 1 first.
using CalculatorRows = std::array<CalculatorRow, rebar::kGroupCount>;

class TFMain : public QWidget {
  Q_OBJECT

 public:
  // `separator` is the decimal separator of every number shown and read.
  explicit TFMain(char separator, Desktop desktop = SystemDesktop(), Maker maker = BuiltInMaker(),
                  QWidget* parent = nullptr);

  // The web address that the link on the About page opens; empty when no web
  // site is configured.
  QUrl WebsiteAddress() const;

  // Controls that tests and benchmarks read and drive, named as their Qt
  // object names; the calculator rows' controls are reached through Rows().
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;

  QFrame* Panel1;
  QLineEdit* eAs;
  QLineEdit* eM;

  QGroupBox* GroupBox3;
  QLabel* Label2;
  QComboBox* cbBeton;
  QComboBox* cbPlastic;
  QCheckBox* cbArm;
  QGroupBox* GroupBox1;
  LabeledEdit* lefck;
  LabeledEdit* lefctk005;
  LabeledEdit* lefctk095;
  LabeledEdit* lefcgcube;
  LabeledEdit* lefcm;
  LabeledEdit* lefctm;
  LabeledEdit* leYc;
  LabeledEdit* lefcd;
  LabeledEdit* lefctd;
  LabeledEdit* leEcm;

  QLabel* Label8;
  BottomBevel* Bevel1;
  QLabel* Label9;
  LinkLabel* Label10;

  // The calculator's rows, row 1 first.
  const CalculatorRows& Rows() const { return rows_; }

  // The concrete page's ten fields, in the order of concrete::PageFields.
  std::array<QLineEdit*, concrete::kPageFieldCount> ConcreteFields() const;

  // Handler of cbBeton's and cbPlastic's selection and cbArm's tick: ShowBeton.
  void cbBetonChange();
  // Handler of every row's diameter, count and length changes: CalcArm.
  void cbDiam1Change();

  // Area per bar and mass per metre of the diameter a list has selected.
  const rebar::BarRow& GetDiamData(const QComboBox* diameterList) const;

  // Confirms what the user has just done ("Таблица скопирована"): a note for
  // a few seconds in an empty place of the page in front, which a screen
  // reader reads out.
  void Confirm(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handler of the window's creation: ShowBeton, then CalcArm.
  void FormCreate();
  // Handler of a character typed into a count or length field: lets a digit
  // or backspace through, otherwise clears `Key` and beeps.
  void cbKol1KeyPress(QObject* Sender, QChar& Key);
  // Handler of a click (or Enter, Space, press action) on Label10: opens the site.
  void Label10Click();

  // Fills the seven characteristics of the selected class and grade, then
  // CalcYc with the design values computed from their texts.
  void ShowBeton();
  // Fills the safety factor and design strengths: the last three of the
  // page's texts, which the core computed from the fck and fctk,0.05 texts
  // just shown.
  void CalcYc(const concrete::PageFields& texts);
  // Recalculates every row and the totals from the shown diameters, counts
  // and lengths, resetting an unreadable count or length to "0".
  void CalcArm();

  // Layout, one page at a time, then focus order and bindings.
  void BuildCalculatorPage();
  void BuildConcretePage();
  void BuildAboutPage();
  void SetFocusOrder();
  void SetAccessibleNames();
  void BindEvents();
  // Where a confirmation is shown, in the window's coordinates: an empty
  // place on the last row of the page in front.
  QRect NoticePlace() const;

  // Captions and the picture, which only the window itself uses.
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  SvgPicture* Image1;
  // Tells a screen reader a group's new results where the focus is.
  Announcer* announcer_;
  Notice* notice_;

  CalculatorRows rows_{};

  char separator_;
  Desktop desktop_;
  Maker maker_;
};

}  // namespace ui
