// The About page with and without the maker's contact address and web site:
// nothing shown is cut, and a screen reader meets a link only where a click
// opens something.
#include <QAccessible>
#include <QImage>
#include <QPalette>
#include <QtTest>

#include "window_fixture.h"

using test_support::DesktopLog;
using test_support::MakeWindow;

namespace {

const QString kPress = QAccessibleActionInterface::pressAction();

// A window showing its About page, so the page has its real size.
std::unique_ptr<ui::TFMain> AboutPage(DesktopLog& log, const ui::Maker& maker) {
  auto w = MakeWindow(',', log, maker);
  w->PageControl1->setCurrentWidget(w->TabSheet3);
  w->show();
  if (!QTest::qWaitForWindowExposed(w.get())) return nullptr;
  return w;
}

// The link as drawn, in device pixels.
QImage LinkPicture(const ui::TFMain& w) { return w.Label10->grab().toImage(); }

// Whether a pixel is ink rather than the page behind the text.
bool Ink(QRgb pixel, QRgb background) {
  return std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background)) +
             std::abs(qBlue(pixel) - qBlue(background)) >
         24;
}

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void contactAddress_data();
  void contactAddress();
  void link_data();
  void link();
  void linkDrawnWhole_data();
  void linkDrawnWhole();
  void linkColour_data();
  void linkColour();
};

void AboutTest::contactAddress_data() {
  QTest::addColumn<QString>("email");
  QTest::newRow("short") << QStringLiteral("a@b.by");
  QTest::newRow("longer than its place") << QStringLiteral("lorit.developers@example.org");
  QTest::newRow("half the page") << QStringLiteral(
      "the.developers.of.this.program@concrete-structures.example.org");
}

// The address is shown whole: the label is as wide as its text needs and lies
// inside the page; one that fits keeps its place.
void AboutTest::contactAddress() {
  QFETCH(QString, email);
  DesktopLog log;
  auto w = AboutPage(log, {email, {}});
  QVERIFY(w);
  const QString text = QStringLiteral("E-mail: ") + email;
  QCOMPARE(w->Label9->text(), text);
  QVERIFY(w->Label9->isVisible());
  const QRect g = w->Label9->geometry();
  QVERIFY2(g.width() >= w->Label9->fontMetrics().horizontalAdvance(text), qPrintable(email));
  QVERIFY2(w->TabSheet3->rect().contains(g), qPrintable(email));
  QCOMPARE(g.y(), 184);
  QCOMPARE(g.height(), 13);
  QVERIFY(g.x() <= 248);
  if (g.width() == 161) QCOMPARE(g.x(), 248);
}

void AboutTest::link_data() {
  QTest::addColumn<QString>("host");
  QTest::newRow("no web site") << QString();
  QTest::newRow("web site") << QStringLiteral("lorit.example.org");
  QTest::newRow("long host name") << QStringLiteral(
      "reference-data-for-concrete-structures.example.org");
}

// With a web site the link is shown whole and its press opens the site; with
// none it is blank, and neither the user nor a screen reader meets it.
void AboutTest::link() {
  QFETCH(QString, host);
  DesktopLog log;
  auto w = AboutPage(log, {{}, host});
  QVERIFY(w);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Label10);
  QVERIFY(a);
  QCOMPARE(w->Label10->text(), host);
  if (host.isEmpty()) {
    QVERIFY(!w->Label10->isVisible());
    QVERIFY(a->state().invisible);
    const QStringList actions =
        a->actionInterface() ? a->actionInterface()->actionNames() : QStringList();
    QVERIFY2(!actions.contains(kPress), qPrintable(actions.join(u',')));
    QVERIFY(log.opened.isEmpty());
    return;
  }
  QVERIFY(w->Label10->isVisible());
  QVERIFY(!a->state().invisible);
  QCOMPARE(a->role(), QAccessible::Link);
  QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Сайт программы"));
  const QRect g = w->Label10->geometry();
  QVERIFY(g.width() >= w->Label10->fontMetrics().horizontalAdvance(host));
  QVERIFY2(w->TabSheet3->rect().contains(g), qPrintable(host));
  QCOMPARE(g.y(), 200);
  if (g.width() == 135) QCOMPARE(g.x(), 274);
  a->actionInterface()->doAction(kPress);
  QCOMPARE(log.opened, QList<QUrl>{QUrl(QStringLiteral("https://%1/").arg(host))});
}

void AboutTest::linkDrawnWhole_data() {
  QTest::addColumn<QString>("host");
  QTest::newRow("descenders") << QStringLiteral("lorit.example.org");
  QTest::newRow("descenders and capitals") << QStringLiteral("Typography.Gopher.example.org");
}

// Nothing of the underlined host is cut off: the first and last rows of
// device pixels are the page, so the ascenders, descenders and underline
// lie inside. The test command runs this at several scale factors.
void AboutTest::linkDrawnWhole() {
  QFETCH(QString, host);
  DesktopLog log;
  auto w = AboutPage(log, {{}, host});
  QVERIFY(w);
  const QImage picture = LinkPicture(*w);
  const QRgb background = picture.pixel(picture.width() - 1, 0);
  const auto inkIn = [&](int y) {
    int count = 0;
    for (int x = 0; x < picture.width(); ++x) count += Ink(picture.pixel(x, y), background);
    return count;
  };
  int inkRows = 0;
  for (int y = 0; y < picture.height(); ++y) inkRows += inkIn(y) > 0;
  QVERIFY2(inkRows > picture.height() / 2, "the host is drawn");
  QCOMPARE(inkIn(0), 0);
  QCOMPARE(inkIn(picture.height() - 1), 0);
  QVERIFY(w->TabSheet3->rect().contains(w->Label10->geometry()));
}

void AboutTest::linkColour_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::addColumn<QColor>("link");
  QPalette light = QApplication::palette();
  QTest::newRow("light theme: blue") << light << QColor(Qt::blue);
  QPalette dark = light;
  dark.setColor(QPalette::Window, QColor(0x2e, 0x2e, 0x2e));
  dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
  QTest::newRow("dark theme: its link colour") << dark << QColor(0x8a, 0xb4, 0xf8);
}

// The host is drawn in the theme's link colour: the underline, a solid line
// across the text, has exactly that colour.
void AboutTest::linkColour() {
  QFETCH(QPalette, palette);
  QFETCH(QColor, link);
  DesktopLog log;
  auto w = MakeWindow(',', log, {{}, QStringLiteral("lorit.example.org")});
  w->setPalette(palette);
  w->PageControl1->setCurrentWidget(w->TabSheet3);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  const QImage picture = LinkPicture(*w);
  const QRgb background = picture.pixel(picture.width() - 1, 0);
  QCOMPARE(QColor(background), palette.color(QPalette::Window));
  // The underline: the row with the longest run of ink.
  QPoint middle;
  int longest = 0;
  for (int y = 0; y < picture.height(); ++y) {
    int run = 0;
    for (int x = 0; x < picture.width(); ++x) {
      run = Ink(picture.pixel(x, y), background) ? run + 1 : 0;
      if (run > longest) longest = run, middle = {x - run / 2, y};
    }
  }
  QVERIFY(longest >= w->Label10->fontMetrics().horizontalAdvance(w->Label10->text()) / 2);
  QCOMPARE(QColor(picture.pixel(middle)), link);
}

QTEST_MAIN(AboutTest)
#include "about_test.moc"
