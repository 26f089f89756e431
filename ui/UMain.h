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

#include "rebar/bar_table.h"
#include "ui/widgets.h"

namespace ui {

// What the window asks of the desktop; tests put counters in their place.
struct Desktop {
  std::function<void()> beep;
  std::function<void(const QUrl&)> openAddress;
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

class TFMain : public QWidget {
  Q_OBJECT

 public:
  // `separator` is the decimal separator of every number shown and read.
  explicit TFMain(char separator, Desktop desktop = SystemDesktop(), Maker maker = BuiltInMaker(),
                  QWidget* parent = nullptr);

  char DecimalSeparator() const { return separator_; }

  // The web address that the link on the About page opens; empty when no web
  // site is configured.
  QUrl WebsiteAddress() const;

  // Controls, named as their Qt object names.
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  QWidget* TabSheet3;

  QFrame* Panel1;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QComboBox *cbDiam1, *cbDiam2, *cbDiam3, *cbDiam4, *cbDiam5;
  QComboBox *cbKol1, *cbKol2, *cbKol3, *cbKol4, *cbKol5;
  QLineEdit *eLen1, *eLen2, *eLen3, *eLen4, *eLen5;
  QLineEdit *eAs1, *eAs2, *eAs3, *eAs4, *eAs5;
  QLineEdit *eM1, *eM2, *eM3, *eM4, *eM5;
  QLineEdit* eAs;
  QLineEdit* eM;

  QGroupBox* GroupBox3;
  QLabel* Label1;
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

  SvgPicture* Image1;
  QLabel* Label8;
  BottomBevel* Bevel1;
  QLabel* Label9;
  LinkLabel* Label10;

  // Event handlers.
  void FormCreate();
  void cbBetonChange();
  void cbDiam1Change();
  // Lets a typed character through, or clears `Key` and beeps.
  void cbKol1KeyPress(QObject* Sender, QChar& Key);
  void Label10Click();

  // Area per bar and mass per metre of the diameter a list has selected.
  const rebar::BarRow& GetDiamData(const QComboBox* diameterList) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Work methods.
  void ShowBeton();
  void CalcYc();
  void CalcArm();

  // Layout, one page at a time, then focus order and bindings.
  void BuildCalculatorPage();
  void BuildConcretePage();
  void BuildAboutPage();
  void SetFocusOrder();
  void SetAccessibleNames();
  void BindEvents();

  // The row controls, row 1 first.
  struct Row {
    QComboBox* diameter;
    QComboBox* count;
    QLineEdit* length;
    QLineEdit* area;
    QLineEdit* mass;
  };
  std::array<Row, 5> rows_{};

  char separator_;
  Desktop desktop_;
  Maker maker_;
};

}  // namespace ui
