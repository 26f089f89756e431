// Small adapters between the window and the desktop it runs on: the decimal
// separator, the beep, opening a web address, the error message box, the
// window font.
#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QUrl>

namespace ui {

// The decimal separator of a locale when it is a comma or a full stop; any
// other separator falls back to the full stop.
//   ru_RU -> ',';  en_US -> '.';  ar_EG (Arabic decimal mark) -> '.'
char DecimalSeparatorOf(const QLocale& locale);

// The text of an error message box: the message with a full stop added when
// its last character comes after the full stop in character-code order.
//   "Ошибка" -> "Ошибка.";  "Готово!" -> "Готово!";  "" -> ""
QString ErrorMessageText(const QString& message);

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
