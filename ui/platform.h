// Small adapters between the window and the desktop it runs on: the decimal
// separator, the characters a key types, the beep, opening a web address,
// the error message box, the window font.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QUrl>

class QKeyEvent;

namespace ui {

// The decimal separator of a locale when it is a comma or a full stop; any
// other separator falls back to the full stop.
//   ru_RU -> ',';  en_US -> '.';  ar_EG (Arabic decimal mark) -> '.'
char DecimalSeparatorOf(const QLocale& locale);

// The text of an error message box: the message with a full stop added when
// its last character comes after the full stop in character-code order.
//   "Ошибка" -> "Ошибка.";  "Готово!" -> "Готово!";  "" -> ""
QString ErrorMessageText(const QString& message);

// The characters a key press types, as a keyboard types them on the desktop
// the program comes from: none for keys that type nothing (arrows, Home, End,
// Delete, Tab moving the focus); Enter types a carriage return; a Ctrl chord
// types a control character only with a letter or one of @ [ \ ] ^ _ (Ctrl
// with a digit or punctuation types nothing), and Ctrl+Backspace types DEL.
//   "7" -> "7";  Backspace -> "\b";  Ctrl+V -> "\x16";  Ctrl+1 -> "";  Left -> ""
QString TypedCharacters(const QKeyEvent& key);

// The system's default beep.
void SystemBeep();

// Asks the desktop to open an address with its default program; the result is
// not examined.
void OpenWebAddress(const QUrl& address);

// A modal error box with the error icon, `title` as caption and `text`.
void ShowErrorBox(const QString& title, const QString& text);

// Registers the window's pictures; safe to call more than once.
void EnsureResources();

// "MS Sans Serif" at 8 points where the system has it, otherwise Liberation
// Sans at 8 points, whose widths come closest to it: the system's copy, or
// the one built in with LORIT_BUNDLE_FONT where the system has none.
QFont WindowFont();

}  // namespace ui
