// The monkey test's inputs and its yardstick: the keys and texts it throws
// at the window, what a line edit makes of them, and the checks of every
// shown result against the core.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <array>
#include <string>
#include <type_traits>
#include <vector>

#include "concrete/page.h"
#include "rebar/calculator.h"
#include "ui/UMain.h"

namespace monkey {

// A text quoted for a message, a long one shortened in the middle.
inline QString Quote(const QString& text) {
  QString s = text.size() <= 48 ? text
                                : text.left(24) + QStringLiteral("…[%1 chars]…").arg(text.size()) +
                                      text.right(12);
  s.replace(QLatin1Char('\n'), QLatin1String("\\n"))
      .replace(QLatin1Char('\t'), QLatin1String("\\t"));
  return QLatin1Char('"') + s + QLatin1Char('"');
}
inline QString Quote(const std::string& text) { return Quote(QString::fromStdString(text)); }

// A message with %1, %2, ... replaced in one pass, so a quoted text that
// holds a "%1" of its own stays as it is.
inline QString Str(const QString& s) { return s; }
template <class N>
requires std::is_arithmetic_v<N> QString Str(N n) { return QString::number(n); }
template <class... A>
QString Fmt(const char* format, const A&... a) {
  return QString::fromUtf8(format).arg(Str(a)...);
}

// What a key does to a count or length field.
enum class KeyKind { Digit, Backspace, Delete, Refused, Moves, Unmodelled };

struct Key {
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  KeyKind kind;
};

// Keys typed into a count or length field.
inline std::vector<Key> FieldKeys() {
  using enum KeyKind;
  const Qt::KeyboardModifiers no, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
  std::vector<Key> keys;
  for (const QChar c : QStringLiteral("0123456789")) keys.push_back({c.unicode(), no, c, Digit});
  // Letters, separators, signs, Cyrillic, look-alike digits: all refused.
  for (const QChar c : QStringLiteral("aZeE,.-+ /%жЖез\u00a0\uff15\u0665\u00b2\u2212")) {
    keys.push_back({c.toUpper().unicode(), no, c, Refused});
  }
  for (const int k : {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_Y}) {
    keys.push_back({k, ctrl, QChar(k & 0x1f), Refused});  // a control character
    keys.push_back({k, ctrl, {}, Refused});               // a chord that types nothing
  }
  for (const int k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
    for (const auto m : {no, shift, ctrl, ctrl | shift}) keys.push_back({k, m, {}, Moves});
  }
  // clang-format off
  keys.insert(keys.end(), {
      {Qt::Key_Backspace, no, "\b", Backspace}, {Qt::Key_Backspace, no, "\b", Backspace},
      {Qt::Key_Delete, no, "\x7f", Delete}, {Qt::Key_Delete, no, {}, Delete},
      {Qt::Key_Return, no, "\r", Refused}, {Qt::Key_Enter, Qt::KeypadModifier, "\r", Refused},
      {Qt::Key_Comma, Qt::KeypadModifier, ",", Refused}, {Qt::Key_Escape, no, "\x1b", Refused},
      {Qt::Key_Z, ctrl | shift, "\x1a", Refused},
      // A count list moves to another entry on these four.
      {Qt::Key_Up, no, {}, Unmodelled}, {Qt::Key_Down, no, {}, Unmodelled},
      {Qt::Key_PageUp, no, {}, Unmodelled}, {Qt::Key_PageDown, no, {}, Unmodelled},
      {Qt::Key_Backspace, ctrl, "\x7f", Refused}, {Qt::Key_Delete, ctrl, {}, Unmodelled},  // DEL; words
      {Qt::Key_Delete, shift, {}, Unmodelled}, {Qt::Key_Insert, shift, {}, Unmodelled},  // cut, paste
      {Qt::Key_Insert, ctrl, {}, Unmodelled}});  // copy
  // clang-format on
  return keys;
}

// Keys on a closed list that allows no typing: moves and type-ahead.
inline std::vector<Key> ListKeys() {
  std::vector<Key> keys;
  for (const int k :
       {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown}) {
    keys.push_back({k, Qt::NoModifier, {}, KeyKind::Moves});
  }
  for (const QChar c : QStringLiteral("1258Cc4П")) {
    keys.push_back({c.toUpper().unicode(), Qt::NoModifier, c, KeyKind::Moves});
  }
  return keys;
}

// Texts a user might paste; '.' stands for a separator chosen at paste time.
// clang-format off
inline const QStringList kPasteTexts = {
    "", " ", "   ", "0", "7", "2.5", ".", ".5", "5.", "-", "+", "-0", "+3", " 007 ", "1e", "1E7",
    "1e999", "-1e999", "1e38", "-1e38", "3.4e38", "-3.4e38", "3.5e38", "3.4028235e38",
    "3.40282357e38", "1e-46", "4.9e-324", "1e-400", "1e99999999999999999999",
    "1e-99999999999999999999", "1e+", "e5", ".e5", "1 000", "\t7", "7\t", "7\u00a0", "1\n2",
    "INF", "-INF", "NAN", "nan", "inf", "0x10", "1_000", "١٢", "１２", "½", "∞", "двадцать", "Ж",
    "12а", "1.2.3", "1..2", "--1", "+-1", "99999999999", "123456789012345678901234567890",
    "0.000000000000000000000000000001", "1e39", "1000", "2.5e3", "12345.678"};
// clang-format on

// The calculator's rows and totals against a fresh recalculation from the
// shown diameters, counts and lengths; none of those texts may need a reset.
inline QString CheckCalculator(const ui::TFMain& w, char sep) {
  const ui::CalculatorRows& rows = w.Rows();
  std::array<rebar::GroupInput, rebar::kGroupCount> in;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const int d = rows[i].diameter->currentIndex();
    if (d < 0 || d >= rebar::BarTable::kRowCount) {
      return Fmt("%1 has entry %2", rows[i].diameter->objectName(), d);
    }
    in[i] = {d, rows[i].count->currentText().toStdString(), rows[i].length->text().toStdString()};
  }
  const rebar::Recalculation r = rebar::Recalculate(in, sep);
  std::array<const QLineEdit*, rebar::kGroupCount + 1> areas{}, masses{};
  for (std::size_t i = 0; i < rows.size(); ++i) areas[i] = rows[i].area, masses[i] = rows[i].mass;
  areas.back() = w.eAs;
  masses.back() = w.eM;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    const bool total = i == rebar::kGroupCount;
    if (!total && (r.groups[i].count != in[i].count || r.groups[i].length != in[i].length)) {
      return Fmt("row %1 shows count %2 and length %3, which the core would reset", i + 1,
                 Quote(in[i].count), Quote(in[i].length));
    }
    const std::string& area = total ? r.totalArea : r.groups[i].area;
    const std::string& mass = total ? r.totalMass : r.groups[i].mass;
    if (areas[i]->text().toStdString() != area || masses[i]->text().toStdString() != mass) {
      return Fmt("%1 / %2 show %3 / %4, the core gives %5 / %6", areas[i]->objectName(),
                 masses[i]->objectName(), Quote(areas[i]->text()), Quote(masses[i]->text()),
                 Quote(area), Quote(mass));
    }
  }
  return {};
}

// The ten concrete texts against the table and design values of the shown
// class, grade and reinforced state.
inline QString CheckConcrete(const ui::TFMain& w, char sep) {
  const int cls = w.cbBeton->currentIndex();
  const int grade = w.cbPlastic->currentIndex();
  const bool reinforced = w.cbArm->isChecked();
  const concrete::ConcretePageTexts page = concrete::ConcretePage(cls, grade, reinforced, sep);
  if (!page.design) return Fmt("the core has no design values for class %1", cls);
  const concrete::PageFields want = page.Fields();
  const auto shown = w.ConcreteFields();
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (shown[i]->text().toStdString() != want[i]) {
      return Fmt("class %1 grade %2 reinforced %3: %4 shows %5, the core gives %6", cls, grade,
                 int(reinforced), shown[i]->objectName(), Quote(shown[i]->text()), Quote(want[i]));
    }
  }
  return {};
}

// The text of `edit` once `insert` replaces its selection, or goes in at
// the cursor, as far as the length limit lets it.
inline QString Inserted(const QLineEdit& edit, const QString& insert) {
  QString text = edit.text();
  const int at = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
  if (edit.hasSelectedText()) text.remove(at, edit.selectionLength());
  return text.insert(at, insert.left(edit.maxLength() - text.size()));
}

// The text of `edit` once its selection, if any, is removed.
inline QString Unselected(const QLineEdit& edit) {
  return QString(edit.text()).remove(edit.selectionStart(), edit.selectionLength());
}

}  // namespace monkey
