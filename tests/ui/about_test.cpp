// The About page with and without the maker's contact address and web site:
// nothing shown is cut, and a screen reader meets a link only where a click
// opens something.
#include <QAccessible>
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

}  // namespace

class AboutTest : public QObject {
  Q_OBJECT

 private slots:
  void contactAddress_data();
  void contactAddress();
  void link_data();
  void link();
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

QTEST_MAIN(AboutTest)
#include "about_test.moc"
