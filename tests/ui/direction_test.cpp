// The window is laid out left to right whatever the user's language: under
// a right-to-left locale, whose translation of Qt's texts asks Qt for a
// mirrored layout, and with Qt's -reverse option.
//
// Run with the locale in LANG (ar_EG.UTF-8, fa_IR.UTF-8) or with -reverse
// after the program's name; the application object takes both as the
// program does.
#include <QtTest>
#include <algorithm>
#include <cstring>

#include "ui/application.h"
#include "window_fixture.h"

class DirectionTest : public QObject {
  Q_OBJECT

 private slots:
  void leftToRight();
};

void DirectionTest::leftToRight() {
  test_support::DesktopLog log;
  auto w = test_support::MakeWindow('.', log);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  for (const QWidget* widget : w->findChildren<QWidget*>()) {
    QVERIFY2(!widget->isRightToLeft(), qPrintable(widget->objectName()));
  }
  // What the user sees: the first tab on the left, a list's button on the
  // right of its field.
  const QTabBar* tabs = w->PageControl1->tabBar();
  QVERIFY(tabs->tabRect(0).left() < tabs->tabRect(1).left());
  const QComboBox* list = w->Rows()[0].diameter;
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect button =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
  QVERIFY(button.left() > list->width() / 2);
}

int main(int argc, char** argv) {
  const bool reverse = std::find_if(argv, argv + argc, [](const char* argument) {
                         return std::strcmp(argument, "-reverse") == 0;
                       }) != argv + argc;
  ui::Application app(argc, argv);
  // The run is meaningful only where the locale asks Qt for a mirrored
  // layout, as Qt's translation says, or -reverse was given.
  const bool rightToLeftLanguage =
      QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
  if (!rightToLeftLanguage && !reverse) {
    qWarning("direction_test: neither a right-to-left language nor -reverse");
    return 1;
  }
  DirectionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "direction_test.moc"
