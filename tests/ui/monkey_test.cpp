// A seeded monkey on the offscreen window: random keystrokes, input-method
// commits, pastes, context-menu edits and list selections on the calculator
// and concrete pages. After every action each shown result must equal what
// the core computes from the shown inputs, a count or length the core cannot
// read must show "0", rejected characters beep once and nothing else beeps,
// and the link is never opened.
//
// Replay a failure with the seed and data row it prints:
//   LORIT_MONKEY_SEED=<seed> ./monkey_test run:comma
// LORIT_MONKEY_STEPS changes the number of actions per separator;
// LORIT_MONKEY_TRACE=1 prints every action as it is made.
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

#include "concrete/class_table.h"
#include "concrete/design.h"
#include "rebar/calculator.h"
#include "window_fixture.h"

namespace {

constexpr quint64 kDefaultSeed = 20240611;
constexpr int kDefaultSteps = 3000;
constexpr int kMegaPastes = 3;  // a megabyte of digits, pasted this often per run
constexpr int kCheckpoint = 250;  // steps between paints of the whole window

quint64 EnvNumber(const char* name, quint64 fallback) {
  bool ok = false;
  const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// A text quoted for a message, long ones shortened in the middle.
QString Quote(const QString& text) {
  QString shown = text.size() <= 48
                      ? text
                      : text.left(24) + QStringLiteral("…[%1 chars]…").arg(text.size()) + text.right(12);
  shown.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\t'), QLatin1String("\\t"));
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

// What a key does to a count or length field.
enum class KeyKind { Digit, Backspace, Delete, Rejected, Navigation, Unmodelled };

struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  KeyKind kind;
};

std::vector<Key> FieldKeys() {
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                              ctrl = Qt::ControlModifier;
  std::vector<Key> keys;
  for (int d = 0; d <= 9; ++d) keys.push_back({Qt::Key_0 + d, none, QString::number(d), KeyKind::Digit});
  keys.push_back({Qt::Key_Backspace, none, QStringLiteral("\b"), KeyKind::Backspace});
  keys.push_back({Qt::Key_Backspace, none, QStringLiteral("\b"), KeyKind::Backspace});
  keys.push_back({Qt::Key_Delete, none, QStringLiteral("\x7f"), KeyKind::Delete});
  keys.push_back({Qt::Key_Delete, none, QString(), KeyKind::Delete});
  for (const char* c : {"a", "Z", "e", "E", ",", ".", "-", "+", " ", "/", "%"}) {
    keys.push_back({QChar::fromLatin1(*c).toUpper().unicode(), none, QString::fromLatin1(c), KeyKind::Rejected});
  }
  keys.push_back({Qt::Key_Return, none, QStringLiteral("\r"), KeyKind::Rejected});
  keys.push_back({Qt::Key_Escape, none, QStringLiteral("\x1b"), KeyKind::Rejected});
  keys.push_back({Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), KeyKind::Rejected});
  keys.push_back({Qt::Key_Comma, Qt::KeypadModifier, QStringLiteral(","), KeyKind::Rejected});
  for (const char16_t c : {u'ж', u'Ж', u'е', u'з', u'\u00a0', u'\uff15', u'\u0665', u'\u00b2', u'\u2212'}) {
    keys.push_back({c, none, QString(QChar(c)), KeyKind::Rejected});
  }
  for (const int k : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y}) {
    keys.push_back({k, ctrl, QString(QChar(k & 0x1f)), KeyKind::Rejected});
    keys.push_back({k, ctrl, QString(), KeyKind::Rejected});
  }
  keys.push_back({Qt::Key_Z, ctrl | shift, QStringLiteral("\x1a"), KeyKind::Rejected});
  for (const int k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
    for (const auto m : {none, shift, ctrl, ctrl | shift}) keys.push_back({k, m, QString(), KeyKind::Navigation});
  }
  for (const int k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
    keys.push_back({k, none, QString(), KeyKind::Unmodelled});  // a count list moves its entry
  }
  keys.push_back({Qt::Key_Backspace, ctrl, QStringLiteral("\b"), KeyKind::Unmodelled});
  keys.push_back({Qt::Key_Delete, ctrl, QString(), KeyKind::Unmodelled});
  keys.push_back({Qt::Key_Delete, shift, QString(), KeyKind::Unmodelled});   // cut
  keys.push_back({Qt::Key_Insert, shift, QString(), KeyKind::Unmodelled});   // paste
  keys.push_back({Qt::Key_Insert, ctrl, QString(), KeyKind::Unmodelled});    // copy
  return keys;
}

// Keys for the lists with no typing: moves and type-ahead letters.
std::vector<Key> ListKeys() {
  std::vector<Key> keys;
  for (const int k : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
    keys.push_back({k, Qt::NoModifier, QString(), KeyKind::Navigation});
  }
  for (const char* c : {"1", "2", "5", "8", "C", "c", "4", "П"}) {
    const QString text = QString::fromUtf8(c);
    keys.push_back({text.at(0).toUpper().unicode(), Qt::NoModifier, text, KeyKind::Navigation});
  }
  return keys;
}

// Texts a user might paste: numbers with either separator, signs, spaces,
// exponents in and beyond single and double range, Cyrillic, look-alike
// digits and junk. '.' stands for a separator chosen at paste time.
const QStringList kPasteTexts = {
    "", " ", "   ", "0", "7", "2.5", ".", ".5", "5.", "-", "+", "-0", "+3", " 007 ", "1e", "1E7",
    "1e999", "-1e999", "1e38", "-1e38", "3.4e38", "-3.4e38", "3.5e38", "3.4028235e38",
    "3.40282357e38", "1e-46", "4.9e-324", "1e-400", "1e99999999999999999999", "1e-99999999999999999999",
    "1e+", "e5", ".e5", "1 000", "\t7", "7\t", "7\u00a0", "1\n2", "INF", "-INF", "NAN", "nan", "inf",
    "0x10", "1_000", "١٢", "１２", "½", "∞", "двадцать", "Ж", "12а", "1.2.3", "1..2", "--1", "+-1",
    "99999999999", "123456789012345678901234567890", "0.000000000000000000000000000001",
    "1e38", "1e39", "-3.4e38", "3.4e38", "1000", "2.5e3", "12345.678"};

}  // namespace

class Monkey {
 public:
  Monkey(ui::TFMain& w, test_support::DesktopLog& log, char separator, quint64 seed)
      : w_(w), log_(log), sep_(separator) {
    std::seed_seq seq{quint32(seed), quint32(seed >> 32), quint32(separator)};
    rng_.seed(seq);
    for (int i = 0; i < 5; ++i) {
      QComboBox* count = std::array{w.cbKol1, w.cbKol2, w.cbKol3, w.cbKol4, w.cbKol5}[i];
      QLineEdit* length = std::array{w.eLen1, w.eLen2, w.eLen3, w.eLen4, w.eLen5}[i];
      fields_.push_back({count, count->lineEdit(), count->objectName()});
      fields_.push_back({length, length, length->objectName()});
    }
    lists_ = {w.cbDiam1, w.cbDiam2, w.cbDiam3, w.cbDiam4, w.cbDiam5};
  }

  // One random action followed by every check; an empty text when all hold.
  QString Step(int step) {
    expect_.reset();
    Act(step);
    if (step % kCheckpoint == 0) {
      QCoreApplication::processEvents();
      (void)w_.grab();  // paints every field, however long its text
    }
    return Check();
  }

  int Kept() const { return kept_; }
  int Resets() const { return resets_; }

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
    int field;
    QString raw;  // the text before the program looks at it
  };

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(int percent) { return Pick(100) < percent; }

  void Log(const QString& what) {
    if (trace_) qInfo().noquote() << what;
    recent_.push_back(what);
    if (recent_.size() > 12) recent_.pop_front();
  }

  void ShowPage(QWidget* page) {
    if (w_.PageControl1->currentWidget() != page) w_.PageControl1->setCurrentWidget(page);
  }

  static void SendKey(QWidget* target, const Key& k) {
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.text);
    QApplication::sendEvent(target, &release);
  }

  // The text of `edit` once `insert` replaces its selection, or is inserted
  // at the cursor, as far as the length limit lets it.
  static QString Inserted(const QLineEdit& edit, const QString& insert) {
    QString text = edit.text();
    const int at = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    if (edit.hasSelectedText()) text.remove(at, edit.selectionLength());
    return text.insert(at, insert.left(edit.maxLength() - text.size()));
  }

  QString RandomNumberText() {
    QString t = QString(Pick(3) == 0 ? Pick(3) : 0, QLatin1Char(' '));
    if (Chance(30)) t += QLatin1Char("+-"[Pick(2)]);
    const auto digits = [&](int most) {
      QString d;
      for (int n = Pick(most + 1); n > 0; --n) d += QLatin1Char('0' + Pick(10));
      return d;
    };
    t += digits(Chance(5) ? 60 : 8);
    if (Chance(50)) t += QLatin1Char('.') + digits(8);
    if (Chance(35)) {
      t += QLatin1Char("eE"[Pick(2)]);
      if (Chance(50)) t += QLatin1Char("+-"[Pick(2)]);
      t += digits(Chance(10) ? 25 : 3);
    }
    if (Chance(20)) t += QString(Pick(3), QLatin1Char(' '));
    if (Chance(15)) t.insert(Pick(int(t.size()) + 1), QStringList{"ж", "x", "\u00a0", "\t", "'", "e", "-"}[Pick(7)]);
    return t;
  }

  // A paste text with '.' turned into this run's separator or the other one.
  QString PasteText() {
    if (megaDue_) {
      megaDue_ = false;
      ++megaPastes_;
      return QString(1 << 20, QLatin1Char('7'));
    }
    QString t = Chance(55) ? kPasteTexts[Pick(int(kPasteTexts.size()))] : RandomNumberText();
    const char other = sep_ == ',' ? '.' : ',';
    return t.replace(QLatin1Char('.'), QLatin1Char(Chance(80) ? sep_ : other));
  }

  void Act(int step) {
    if (step % 1000 == 500 && megaPastes_ < kMegaPastes) {
      megaDue_ = true;
      return megaPastes_ % 2 == 0 ? Paste() : SetText();
    }
    const int roll = Pick(100);
    if (roll < 45) return TypeKey();
    if (roll < 48) return CommitText();
    if (roll < 56) return PlaceCursor();
    if (roll < 66) return Paste();
    if (roll < 70) return SetText();
    if (roll < 74) return ContextMenuEdit();
    if (roll < 83) return ChooseDiameter();
    if (roll < 86) return ChooseCount();
    if (roll < 97) return ConcreteChange();
    const int page = Pick(3);
    w_.PageControl1->setCurrentIndex(page);
    Log(QStringLiteral("%1: page %2").arg(step).arg(page));
  }

  Field& FocusField() {
    Field& f = fields_[std::size_t(Pick(int(fields_.size())))];
    ShowPage(w_.TabSheet1);
    f.target->setFocus();
    return f;
  }

  QString Where(const Field& f) const {
    return QStringLiteral("%1 %2 cursor %3 selection %4+%5")
        .arg(f.name, Quote(f.edit->text()))
        .arg(f.edit->cursorPosition())
        .arg(f.edit->selectionStart())
        .arg(f.edit->selectionLength());
  }

  void TypeKey() {
    static const std::vector<Key> keys = FieldKeys();
    Field& f = FocusField();
    const Key& k = keys[std::size_t(Pick(int(keys.size())))];
    Log(QStringLiteral("key %1 mod %2 text %3 into %4")
            .arg(k.key, 0, 16).arg(int(k.modifiers), 0, 16).arg(Quote(k.text), Where(f)));
    const int index = int(&f - fields_.data());
    QString text = f.edit->text();
    const bool selected = f.edit->hasSelectedText();
    const int cursor = f.edit->cursorPosition();
    switch (k.kind) {
      case KeyKind::Digit: expect_ = {index, Inserted(*f.edit, k.text)}; break;
      case KeyKind::Backspace:
      case KeyKind::Delete:
        if (selected) {
          text.remove(f.edit->selectionStart(), f.edit->selectionLength());
        } else if (k.kind == KeyKind::Backspace && cursor > 0) {
          text.remove(cursor - 1, 1);
        } else if (k.kind == KeyKind::Delete) {
          text.remove(cursor, 1);
        }
        expect_ = {index, text};
        break;
      case KeyKind::Rejected: ++beeps_; [[fallthrough]];
      case KeyKind::Navigation: expect_ = {index, text}; break;
      case KeyKind::Unmodelled: break;
    }
    SendKey(f.target, k);
  }

  // An input method commits a whole string: it passes only when every
  // character would pass alone, and a refused commit beeps once.
  void CommitText() {
    Field& f = FocusField();
    const QString commit = QStringList{"5", "42", "0", "ж", "4ж", "1,5", "1.5", " ", "٣", "１"}[Pick(10)];
    Log(QStringLiteral("commit %1 into %2").arg(Quote(commit), Where(f)));
    const bool digits = std::all_of(commit.begin(), commit.end(),
                                    [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    if (!digits) ++beeps_;
    expect_ = {int(&f - fields_.data()), digits ? Inserted(*f.edit, commit) : f.edit->text()};
    QInputMethodEvent event;
    event.setCommitString(commit);
    QApplication::sendEvent(f.target, &event);
  }

  // A mouse click or drag in a field: a new cursor or selection.
  void PlaceCursor() {
    Field& f = FocusField();
    const int size = int(f.edit->text().size());
    const int start = Pick(size + 1);
    if (Chance(40)) {
      f.edit->setCursorPosition(start);
    } else if (Chance(70)) {
      f.edit->setSelection(start, Pick(size - start + 1) * (Chance(20) ? -1 : 1));
    } else {
      f.edit->selectAll();
    }
    Log(QStringLiteral("place in %1").arg(Where(f)));
  }

  void Paste() {
    Field& f = FocusField();
    if (Chance(30)) f.edit->selectAll();
    const QString text = PasteText();
    QGuiApplication::clipboard()->setText(text);
    Log(QStringLiteral("paste %1 into %2").arg(Quote(text), Where(f)));
    // Pasting nothing over no selection leaves the field as it is.
    const QString clip = QGuiApplication::clipboard()->text();
    expect_ = {int(&f - fields_.data()), Inserted(*f.edit, clip)};
    f.edit->paste();
  }

  void SetText() {
    Field& f = FocusField();
    const QString text = PasteText();
    Log(QStringLiteral("set %1 into %2").arg(Quote(text), Where(f)));
    expect_ = {int(&f - fields_.data()), text.left(f.edit->maxLength())};
    f.edit->setText(text);
  }

  // Undo, Redo, Cut, Delete (clear) and Select All of the context menu.
  void ContextMenuEdit() {
    Field& f = FocusField();
    const int what = Pick(5);
    Log(QStringLiteral("menu %1 in %2").arg(QStringList{"undo", "redo", "cut", "clear", "select all"}[what],
                                           Where(f)));
    const int index = int(&f - fields_.data());
    QString text = f.edit->text();
    switch (what) {
      case 0: f.edit->undo(); break;
      case 1: f.edit->redo(); break;
      case 2:
        if (f.edit->hasSelectedText()) text.remove(f.edit->selectionStart(), f.edit->selectionLength());
        expect_ = {index, text};
        f.edit->cut();
        break;
      case 3: expect_ = {index, QString()}; f.edit->clear(); break;
      default: expect_ = {index, text}; f.edit->selectAll(); break;
    }
  }

  // By the mouse (a new current entry) or by keys on the closed list.
  void ChooseInList(QComboBox* list, const QString& name) {
    static const std::vector<Key> keys = ListKeys();
    if (Chance(60)) {
      const int entry = Pick(list->count());
      Log(QStringLiteral("choose entry %1 in %2").arg(entry).arg(name));
      list->setCurrentIndex(entry);
    } else {
      const Key& k = keys[std::size_t(Pick(int(keys.size())))];
      Log(QStringLiteral("list key %1 text %2 on %3").arg(k.key, 0, 16).arg(Quote(k.text), name));
      list->setFocus();
      SendKey(list, k);
    }
  }

  void ChooseDiameter() {
    const int row = Pick(5);
    ShowPage(w_.TabSheet1);
    ChooseInList(lists_[std::size_t(row)], lists_[std::size_t(row)]->objectName());
  }

  void ChooseCount() {
    const int row = Pick(5);
    Field& f = fields_[std::size_t(2 * row)];
    ShowPage(w_.TabSheet1);
    const int entry = Pick(11);
    Log(QStringLiteral("choose count entry %1 in %2").arg(entry).arg(Where(f)));
    expect_ = {2 * row, QString::number(entry)};
    static_cast<QComboBox*>(f.target)->setCurrentIndex(entry);
  }

  void ConcreteChange() {
    ShowPage(w_.TabSheet2);
    const int what = Pick(3);
    if (what == 0) return ChooseInList(w_.cbBeton, QStringLiteral("cbBeton"));
    if (what == 1) return ChooseInList(w_.cbPlastic, QStringLiteral("cbPlastic"));
    const int how = Pick(3);
    Log(QStringLiteral("cbArm %1").arg(QStringList{"click", "mouse", "space"}[how]));
    if (how == 0) {
      w_.cbArm->click();
    } else if (how == 1) {
      QTest::mouseClick(w_.cbArm, Qt::LeftButton, {}, QPoint(8, w_.cbArm->height() / 2));
    } else {
      w_.cbArm->setFocus();
      SendKey(w_.cbArm, {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), KeyKind::Navigation});
    }
  }

  QString Check() {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
      return QStringLiteral("a modal or popup window is open");
    }
    if (log_.beeps != beeps_) return QStringLiteral("%1 beeps, expected %2").arg(log_.beeps).arg(beeps_);
    if (!log_.opened.isEmpty()) return QStringLiteral("the link was opened");
    if (expect_) {
      const Field& f = fields_[std::size_t(expect_->field)];
      const bool readable = rebar::ReadQuantity(expect_->raw.toStdString(), sep_).has_value();
      const QString want = readable ? expect_->raw : QStringLiteral("0");
      ++(readable ? kept_ : resets_);
      if (f.edit->text() != want) {
        return QStringLiteral("%1 shows %2, expected %3 (from %4)")
            .arg(f.name, Quote(f.edit->text()), Quote(want), Quote(expect_->raw));
      }
    }
    if (QString e = CheckCalculator(); !e.isEmpty()) return e;
    return CheckConcrete();
  }

  QString CheckCalculator() const {
    std::array<rebar::GroupInput, rebar::kGroupCount> in;
    for (std::size_t i = 0; i < in.size(); ++i) {
      const int diameter = lists_[i]->currentIndex();
      if (diameter < 0 || diameter >= rebar::BarTable::kRowCount) {
        return QStringLiteral("%1 has entry %2").arg(lists_[i]->objectName()).arg(diameter);
      }
      in[i] = {diameter, fields_[2 * i].edit->text().toStdString(), fields_[2 * i + 1].edit->text().toStdString()};
    }
    const rebar::Recalculation r = rebar::Recalculate(in, sep_);
    const auto q = [](const std::string& s) { return Quote(QString::fromStdString(s)); };
    QLineEdit* const areas[] = {w_.eAs1, w_.eAs2, w_.eAs3, w_.eAs4, w_.eAs5, w_.eAs};
    QLineEdit* const masses[] = {w_.eM1, w_.eM2, w_.eM3, w_.eM4, w_.eM5, w_.eM};
    for (std::size_t i = 0; i < 6; ++i) {
      const bool total = i == 5;
      const std::string& area = total ? r.totalArea : r.groups[i].area;
      const std::string& mass = total ? r.totalMass : r.groups[i].mass;
      if (!total && (r.groups[i].count != in[i].count || r.groups[i].length != in[i].length)) {
        return QStringLiteral("row %1 shows count %2 and length %3, which the core would reset")
            .arg(i + 1).arg(q(in[i].count), q(in[i].length));
      }
      if (areas[i]->text().toStdString() != area || masses[i]->text().toStdString() != mass) {
        return QStringLiteral("%1 / %2 show %3 / %4, the core gives %5 / %6")
            .arg(areas[i]->objectName(), masses[i]->objectName(), Quote(areas[i]->text()),
                 Quote(masses[i]->text()), q(area), q(mass));
      }
    }
    return {};
  }

  QString CheckConcrete() const {
    const int cls = w_.cbBeton->currentIndex();
    const int grade = w_.cbPlastic->currentIndex();
    const bool reinforced = w_.cbArm->isChecked();
    const concrete::ConcreteTexts t = concrete::ConcreteClassTable::Lookup(cls, grade, sep_);
    const auto d = concrete::Design(t.fck, t.fctk005, reinforced, cls, sep_);
    if (!d) return QStringLiteral("the core has no design values for class %1").arg(cls);
    const std::string want[] = {t.fck, t.fctk005, t.fctk095, t.fcgCube, t.fcm, t.fctm, t.ecm, d->yc, d->fcd, d->fctd};
    const QLineEdit* const shown[] = {w_.lefck, w_.lefctk005, w_.lefctk095, w_.lefcgcube, w_.lefcm,
                                      w_.lefctm, w_.leEcm,     w_.leYc,      w_.lefcd,     w_.lefctd};
    for (std::size_t i = 0; i < std::size(want); ++i) {
      if (shown[i]->text().toStdString() != want[i]) {
        return QStringLiteral("class %1 grade %2 reinforced %3: %4 shows %5, the core gives %6")
            .arg(cls).arg(grade).arg(reinforced)
            .arg(shown[i]->objectName(), Quote(shown[i]->text()), Quote(QString::fromStdString(want[i])));
      }
    }
    return {};
  }

  ui::TFMain& w_;
  test_support::DesktopLog& log_;
  char sep_;
  std::mt19937_64 rng_;
  std::vector<Field> fields_;
  std::array<QComboBox*, 5> lists_{};
  std::optional<Expectation> expect_;
  int beeps_ = 0;
  int megaPastes_ = 0;
  bool megaDue_ = false;
  int kept_ = 0;    // modelled field edits the program kept
  int resets_ = 0;  // and those it had to reset
  const bool trace_ = qEnvironmentVariableIsSet("LORIT_MONKEY_TRACE");
  std::deque<QString> recent_;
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
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  Monkey monkey(*w, log, separator, seed);
  QElapsedTimer clock;
  clock.start();
  for (int step = 1; step <= steps; ++step) {
    const QString fault = monkey.Step(step);
    if (!fault.isEmpty()) {
      QFAIL(qPrintable(QStringLiteral("seed %1, step %2: %3\n  replay: LORIT_MONKEY_SEED=%1 monkey_test "
                                      "\"run:%4\"\n  last actions:%5")
                           .arg(seed).arg(step).arg(fault, QString::fromLatin1(QTest::currentDataTag()),
                                                    monkey.Recent())));
    }
  }
  qInfo("seed %llu: %d actions in %lld ms, %d field edits kept, %d reset, %d beeps",
        static_cast<unsigned long long>(seed), steps, static_cast<long long>(clock.elapsed()),
        monkey.Kept(), monkey.Resets(), log.beeps);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
