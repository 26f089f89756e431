// The error box's text rule, the decimal separator of the regional settings,
// and an error escaping an event handler.
#include <QtTest>
#include <stdexcept>

#include "ui/application.h"
#include "ui/platform.h"

class ErrorsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageText_data();
  void messageText();
  void separator_data();
  void separator();
  void escapingErrorIsShownAndLoopGoesOn();
};

// The rows pin the full stop rule by the last character: a letter of any alphabet, a digit and '/'
// get a full stop added, while '.', '!', ')', a space and '-' leave the text as it is, and an
// empty message stays empty. The '/' and '-' rows sit on either side of '.' in character order.
void ErrorsTest::messageText_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "Ошибка"
                          << "Ошибка.";
  QTest::newRow("Latin letter") << "Invalid value"
                                << "Invalid value.";
  QTest::newRow("digit") << "code 9"
                         << "code 9.";
  QTest::newRow("slash comes after full stop") << "a/"
                                               << "a/.";
  QTest::newRow("full stop") << "Done."
                             << "Done.";
  QTest::newRow("exclamation mark") << "Stop!"
                                    << "Stop!";
  QTest::newRow("closing parenthesis") << "(x)"
                                       << "(x)";
  QTest::newRow("space") << "end "
                         << "end ";
  QTest::newRow("minus comes before full stop") << "a-"
                                                << "a-";
  QTest::newRow("empty") << ""
                         << "";
}

void ErrorsTest::messageText() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(ui::ErrorMessageText(message), shown);
}

// The separator comes back as one char; the ar_EG row expects '.', so a locale whose own decimal
// mark is not taken ends with the full stop.
void ErrorsTest::separator_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<char>("separator");
  QTest::newRow("Russian") << "ru_RU" << ',';
  QTest::newRow("Belarusian") << "be_BY" << ',';
  QTest::newRow("German") << "de_DE" << ',';
  QTest::newRow("US English") << "en_US" << '.';
  QTest::newRow("C") << "C" << '.';
  QTest::newRow("Arabic decimal mark falls back") << "ar_EG" << '.';
}

void ErrorsTest::separator() {
  QFETCH(QString, locale);
  QFETCH(char, separator);
  QCOMPARE(ui::DecimalSeparatorOf(QLocale(locale)), separator);
}

// An object whose event handler fails.
class Failing : public QObject {
 public:
  // User throws an exception that carries a message, User + 1 throws an int that carries none;
  // every other event goes to QObject as usual, so the object still works.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Значение не является числом");
    if (e->type() == QEvent::User + 1) throw 42;
    return QObject::event(e);
  }
};

// The reporter stands in for the message box and records the caption and text of each report. The
// zero timer is queued after the two failing events, so once reached is true the loop has gone on
// past both, and exactly two reports must have come.
void ErrorsTest::escapingErrorIsShownAndLoopGoesOn() {
  auto* app = static_cast<ui::Application*>(QCoreApplication::instance());
  QList<QPair<QString, QString>> shown;
  app->SetErrorReporter([&](const QString& caption, const QString& text) {
    shown.append({caption, text});
  });
  Failing failing;
  QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&failing, new QEvent(QEvent::Type(QEvent::User + 1)));
  bool reached = false;
  QTimer::singleShot(0, [&] { reached = true; });
  QTRY_VERIFY(reached);
  QCOMPARE(shown.size(), 2);
  QCOMPARE(shown[0].first, QStringLiteral("Лорит 1.0"));
  QCOMPARE(shown[0].second, QStringLiteral("Значение не является числом."));
  QCOMPARE(shown[1].second, QString());  // an error with no message
}

// The ui::Application must exist before the tests run, because escapingErrorIsShownAndLoopGoesOn
// casts the instance to it.
int main(int argc, char** argv) {
  ui::Application app(argc, argv);
  ErrorsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "errors_test.moc"
