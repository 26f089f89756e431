// A seeded monkey on the offscreen window: random keystrokes, input-method
// commits, pastes, context-menu edits and list selections on the calculator
// and concrete pages. After every action each shown result must equal what
// the core computes from the shown inputs, an edited count or length the
// core cannot read must show "0", a refused character beeps once and nothing
// else beeps, and the link is never opened.
//
// Replay a failure with the seed and data row it prints:
//   LORIT_MONKEY_SEED=<seed> ./monkey_test run:comma
// LORIT_MONKEY_STEPS sets the actions per separator; LORIT_MONKEY_TRACE=1
// prints each action (add -maxwarnings 0 for long runs).
#include <QAbstractItemView>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QtTest>
#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <random>

#include "monkey_support.h"
#include "window_fixture.h"

using namespace monkey;

namespace {

constexpr quint64 kDefaultSeed = 20240611;
constexpr int kDefaultSteps = 3000;
constexpr int kMegaPastes = 3;    // a megabyte of digits, at steps 500, 1500 and 2500
constexpr int kCheckpoint = 250;  // steps between paints of the whole window

quint64 EnvNumber(const char* name, quint64 fallback) {
  bool ok = false;
  const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// Drops the offscreen platform's notes on what it cannot do (raise a popup,
// grab the keyboard), hundreds of them in a run, and passes on the rest.
QtMessageHandler passOn = nullptr;
void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.startsWith(QLatin1String("This plugin does not support"))) passOn(type, context, text);
}

}  // namespace

class Monkey {
 public:
  Monkey(ui::TFMain& w, test_support::DesktopLog& log, char separator, quint64 seed)
      : w_(w), log_(log), sep_(separator) {
    std::seed_seq seq{quint32(seed), quint32(seed >> 32), quint32(separator)};
    rng_.seed(seq);
    for (const ui::CalculatorRow& row : w.Rows()) {
      fields_.push_back({row.count, row.count->lineEdit(), row.count->objectName()});
      fields_.push_back({row.length, row.length, row.length->objectName()});
    }
  }

  // One random action, then every check; an empty text when all hold.
  QString Step(int step) {
    expect_.reset();
    Act(step);
    if (step % kCheckpoint == 0) {
      QCoreApplication::processEvents();
      (void)w_.grab();  // paints every field, however long its text
    }
    if (!focusLost_.isEmpty()) return focusLost_;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
      return QStringLiteral("a modal or popup window is open");
    }
    if (log_.beeps != beeps_) return Fmt("%1 beeps, expected %2", log_.beeps, beeps_);
    if (!log_.opened.isEmpty()) return QStringLiteral("the link was opened");
    if (expect_) {
      const Field& f = fields_[std::size_t(expect_->field)];
      const bool readable = rebar::ReadQuantity(expect_->raw.toStdString(), sep_).has_value();
      const QString want = readable ? expect_->raw : QStringLiteral("0");
      ++(readable ? kept_ : resets_);
      if (f.edit->text() != want) {
        return Fmt("%1 shows %2, expected %3 (from %4)", f.name, Quote(f.edit->text()), Quote(want),
                   Quote(expect_->raw));
      }
    }
    if (QString fault = CheckCalculator(w_, sep_); !fault.isEmpty()) return fault;
    if (!w_.eM->text().front().isDigit()) ++unusual_;  // a negative or non-finite sum
    return CheckConcrete(w_, sep_);
  }

  QString Summary() const {
    return Fmt(
        "%1 field edits kept, %2 reset, %3 beeps, %4 checks with a negative or non-finite total "
        "mass",
        kept_, resets_, beeps_, unusual_);
  }
  QString Recent() const {
    QString text;
    for (const auto& a : recent_) text += QStringLiteral("\n    ") + a;
    return text;
  }

 private:
  struct Field {
    QWidget* target;  // the widget that gets the keys
    QLineEdit* edit;
    QString name;
  };
  struct Expectation {
    std::size_t field;
    QString raw;  // the field's text before the program looks at it
  };

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[std::size_t(Pick(int(items.size())))];
  }

  template <class... A>
  void Log(const char* format, const A&... a) {
    const QString what = Fmt(format, a...);
    if (trace_) qInfo().noquote() << what;
    recent_.push_back(what);
    if (recent_.size() > 12) recent_.pop_front();
  }

  // A key pressed and released on the keyboard: through the window system
  // to the widget with the focus, which must be `target`.
  void SendKey(QWidget* target, const Key& k) {
    target->setFocus();
    if (QApplication::focusWidget() != target) {
      focusLost_ = Fmt("%1 did not take the focus", target->objectName());
      return;
    }
    QTest::sendKeyEvent(QTest::Click, w_.windowHandle(), Qt::Key(k.key), k.text, k.modifiers);
  }

  QString RandomNumberText() {
    const auto digits = [this](int most) {
      QString d;
      for (int n = Pick(most + 1); n > 0; --n) d += QLatin1Char(char('0' + Pick(10)));
      return d;
    };
    QString t(Chance(30) ? Pick(3) : 0, QLatin1Char(' '));
    if (Chance(30)) t += QLatin1Char("+-"[Pick(2)]);
    t += digits(Chance(5) ? 60 : 8);
    if (Chance(50)) t += QLatin1Char('.') + digits(8);
    if (Chance(35)) {
      t += QLatin1Char("eE"[Pick(2)]);
      if (Chance(50)) t += QLatin1Char("+-"[Pick(2)]);
      t += digits(Chance(10) ? 25 : 3);
    }
    t += QString(Chance(20) ? Pick(3) : 0, QLatin1Char(' '));
    if (Chance(15))
      t.insert(Pick(int(t.size()) + 1), OneOf<QString>({"ж", "x", "\u00a0", "\t", "'", "e", "-"}));
    return t;
  }

  // A paste text with '.' turned into this run's separator or the other one.
  QString PasteText() {
    if (megaDue_) {
      megaDue_ = false;
      return QString(1 << 20, QLatin1Char('7'));
    }
    QString t = Chance(55) ? kPasteTexts[Pick(int(kPasteTexts.size()))] : RandomNumberText();
    const char other = sep_ == ',' ? '.' : ',';
    return t.replace(QLatin1Char('.'), QLatin1Char(Chance(80) ? sep_ : other));
  }

  void Act(int step) {
    if (step % 1000 == 500 && megaPastes_ < kMegaPastes) {
      megaDue_ = true;
      return ++megaPastes_ % 2 ? Paste() : SetText();
    }
    const int roll = Pick(100);
    if (roll < 45) return TypeKey();
    if (roll < 48) return CommitText();
    if (roll < 56) return PlaceCursor();
    if (roll < 66) return Paste();
    if (roll < 70) return SetText();
    if (roll < 74) return ContextMenuEdit();
    if (roll < 83) return ChooseInList(w_.Rows()[std::size_t(Pick(rebar::kGroupCount))].diameter);
    if (roll < 86) return ChooseCount();
    if (roll < 97) return ConcreteChange();
    const int page = Pick(3);
    Log("page %1", page);
    w_.PageControl1->setCurrentIndex(page);
  }

  // A field of a random row, brought into view and focused, and its index.
  std::size_t FocusField() {
    const auto i = std::size_t(Pick(int(fields_.size())));
    w_.PageControl1->setCurrentWidget(w_.TabSheet1);
    fields_[i].target->setFocus();
    return i;
  }

  QString Where(std::size_t i) const {
    const QLineEdit& e = *fields_[i].edit;
    return Fmt("%1 %2 cursor %3 selection %4+%5", fields_[i].name, Quote(e.text()),
               e.cursorPosition(), e.selectionStart(), e.selectionLength());
  }

  void TypeKey() {
    static const std::vector<Key> keys = FieldKeys();
    const std::size_t i = FocusField();
    const QLineEdit& e = *fields_[i].edit;
    const Key& k = OneOf(keys);
    Log("key %1 mod %2 text %3 into %4", QString::number(k.key, 16),
        QString::number(k.modifiers.toInt(), 16), Quote(k.text), Where(i));
    QString text = e.text();
    const int cursor = e.cursorPosition();
    if (e.hasSelectedText() && (k.kind == KeyKind::Backspace || k.kind == KeyKind::Delete)) {
      text = Unselected(e);
    } else if (k.kind == KeyKind::Backspace && cursor > 0) {
      text.remove(cursor - 1, 1);
    } else if (k.kind == KeyKind::Delete) {
      text.remove(cursor, 1);
    } else if (k.kind == KeyKind::Digit) {
      text = Inserted(e, k.text);
    }
    if (k.kind == KeyKind::Refused) ++beeps_;
    if (k.kind != KeyKind::Unmodelled) expect_ = {i, text};
    SendKey(fields_[i].target, k);
  }

  // An input method commits a whole string: it goes in only when every
  // character would alone, and a refused commit beeps once.
  void CommitText() {
    const std::size_t i = FocusField();
    const QString commit =
        OneOf<QString>({"5", "42", "0", "ж", "4ж", "1,5", "1.5", " ", "٣", "１"});
    Log("commit %1 into %2", Quote(commit), Where(i));
    const bool digits = std::all_of(commit.begin(), commit.end(), [](QChar c) {
      return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!digits) ++beeps_;
    expect_ = {i, digits ? Inserted(*fields_[i].edit, commit) : fields_[i].edit->text()};
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(fields_[i].target, &event);
  }

  // A mouse click or drag in a field: a new cursor or selection.
  void PlaceCursor() {
    const std::size_t i = FocusField();
    QLineEdit& e = *fields_[i].edit;
    const int size = int(e.text().size());
    const int start = Pick(size + 1);
    if (Chance(40)) {
      e.setCursorPosition(start);
    } else if (Chance(70)) {
      e.setSelection(start, Pick(size - start + 1) * (Chance(20) ? -1 : 1));
    } else {
      e.selectAll();
    }
    Log("place in %1", Where(i));
  }

  // The context menu's Paste, which the key filter does not see.
  void Paste() {
    const std::size_t i = FocusField();
    if (Chance(30)) fields_[i].edit->selectAll();
    QGuiApplication::clipboard()->setText(PasteText());
    const QString clip = QGuiApplication::clipboard()->text();
    Log("paste %1 into %2", Quote(clip), Where(i));
    expect_ = {i, Inserted(*fields_[i].edit, clip)};
    fields_[i].edit->paste();
  }

  void SetText() {
    const std::size_t i = FocusField();
    const QString text = PasteText();
    Log("set %1 into %2", Quote(text), Where(i));
    expect_ = {i, text.left(fields_[i].edit->maxLength())};
    fields_[i].edit->setText(text);
  }

  // Undo, Redo, Cut, Delete all and Select All of the context menu.
  void ContextMenuEdit() {
    const std::size_t i = FocusField();
    QLineEdit& e = *fields_[i].edit;
    const int what = Pick(5);
    Log("menu %1 in %2", QStringList{"undo", "redo", "cut", "clear", "select all"}[what], Where(i));
    if (what == 2) expect_ = {i, Unselected(e)};
    if (what == 3) expect_ = {i, QString()};
    if (what == 4) expect_ = {i, e.text()};
    const std::array<void (QLineEdit::*)(), 5> menu{&QLineEdit::undo, &QLineEdit::redo,
                                                    &QLineEdit::cut, &QLineEdit::clear,
                                                    &QLineEdit::selectAll};
    (e.*menu[std::size_t(what)])();
  }

  // By the mouse (a new current entry) or by keys on the closed list.
  void ChooseInList(QComboBox* list) {
    static const std::vector<Key> keys = ListKeys();
    w_.PageControl1->setCurrentWidget(w_.TabSheet1->isAncestorOf(list) ? w_.TabSheet1
                                                                       : w_.TabSheet2);
    if (Chance(60)) {
      const int entry = Pick(list->count());
      Log("choose entry %1 in %2", entry, list->objectName());
      Choose(list, entry);
    } else {
      const Key& k = OneOf(keys);
      Log("list key %1 text %2 on %3", QString::number(k.key, 16), Quote(k.text),
          list->objectName());
      list->setFocus();
      SendKey(list, k);
    }
  }

  // An entry chosen with the mouse, or on the open drop-down list by moving
  // to it and pressing Enter.
  void Choose(QComboBox* list, int entry) {
    if (Chance(70)) return list->setCurrentIndex(entry);
    list->showPopup();
    QAbstractItemView* view = list->view();
    const QModelIndex index = view->model()->index(entry, list->modelColumn());
    view->setCurrentIndex(index);
    QTest::keyClick(view, Qt::Key_Return);
    // The offscreen platform leaves no window active once a popup closes.
    w_.activateWindow();
    (void)QTest::qWaitForWindowActive(&w_);
  }

  // An entry of a count list, chosen with the mouse.
  void ChooseCount() {
    const std::size_t i = 2 * std::size_t(Pick(5));
    w_.PageControl1->setCurrentWidget(w_.TabSheet1);
    const int entry = Pick(11);
    Log("choose count entry %1 in %2", entry, Where(i));
    expect_ = {i, QString::number(entry)};
    Choose(static_cast<QComboBox*>(fields_[i].target), entry);
  }

  void ConcreteChange() {
    const int what = Pick(5);
    if (what < 2) return ChooseInList(what == 0 ? w_.cbBeton : w_.cbPlastic);
    w_.PageControl1->setCurrentWidget(w_.TabSheet2);
    Log("cbArm by %1", QStringList{"click", "mouse", "space"}[what - 2]);
    if (what == 2) {
      w_.cbArm->click();
    } else if (what == 3) {
      QTest::mouseClick(w_.cbArm, Qt::LeftButton, {}, QPoint(8, w_.cbArm->height() / 2));
    } else {
      w_.cbArm->setFocus();
      SendKey(w_.cbArm, {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), KeyKind::Moves});
    }
  }

  ui::TFMain& w_;
  test_support::DesktopLog& log_;
  const char sep_;
  std::mt19937_64 rng_;
  std::vector<Field> fields_;  // count and length of row 1, then of row 2, ...
  std::optional<Expectation> expect_;
  int beeps_ = 0;
  int kept_ = 0;    // modelled field edits the program kept
  int resets_ = 0;  // and those it had to reset
  int unusual_ = 0;
  int megaPastes_ = 0;
  bool megaDue_ = false;
  QString focusLost_;
  std::deque<QString> recent_;
  const bool trace_ = qEnvironmentVariableIsSet("LORIT_MONKEY_TRACE");
};

class MonkeyTest : public QObject {
  Q_OBJECT

 private slots:
  void run_data();
  void run();
};

void MonkeyTest::run_data() {
  QTest::addColumn<char>("separator");
  QTest::newRow("comma") << ',';
  QTest::newRow("full stop") << '.';
}

void MonkeyTest::run() {
  QFETCH(char, separator);
  const quint64 seed = EnvNumber("LORIT_MONKEY_SEED", kDefaultSeed);
  const int steps = int(EnvNumber("LORIT_MONKEY_STEPS", kDefaultSteps));
  test_support::DesktopLog log;
  auto w = test_support::MakeWindow(separator, log);
  w->show();
  w->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(w.get()));
  Monkey monkey(*w, log, separator, seed);
  passOn = qInstallMessageHandler(DropPlatformNotes);
  const auto restore = qScopeGuard([] { qInstallMessageHandler(passOn); });
  QElapsedTimer clock;
  clock.start();
  for (int step = 1; step <= steps; ++step) {
    const QString fault = monkey.Step(step);
    if (!fault.isEmpty()) {
      const char* format =
          "seed %1, step %2: %3\n  replay: LORIT_MONKEY_SEED=%1 monkey_test \"run:%4\"\n"
          "  last actions, oldest first:%5";
      QFAIL(qPrintable(Fmt(format, seed, step, fault, QString::fromLatin1(QTest::currentDataTag()),
                           monkey.Recent())));
    }
  }
  qInfo().noquote() << Fmt("seed %1: %2 actions in %3 ms, %4", seed, steps, clock.elapsed(),
                           monkey.Summary());
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
