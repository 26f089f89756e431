// Writing texts to a terminal, a pipe or a file: in the character set of the
// user's locale, with every failure reported.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "console/locale_environment.h"

namespace console {

// The character set of the user's texts, as the C library names it
// ("UTF-8", "KOI8-R", "ANSI_X3.4-1968" for plain ASCII). Sets the process's
// LC_CTYPE from the environment, as a program does at start, and asks the C
// library; when the locale named there is not installed, takes the set the
// name itself names, and UTF-8 when it names none. Only start-up code calls
// it.
//   LANG=ru_RU.KOI8-R (installed)      -> "KOI8-R"
//   LANG=ru_RU.UTF-8 (not installed)   -> "UTF-8"
std::string LocaleCodeset(const LocaleEnvironment& env);

// UTF-8 text in the character set `codeset`. A character the set lacks is
// written as the C library transliterates it (« as <<, — as --), or as '?'
// where it has no transliteration; a byte that is not valid UTF-8 becomes
// '?'; a set that the C library cannot convert to leaves the text as it is.
// UTF-8 to UTF-8 is the text itself.
//   ToCharset("Лорит", "KOI8-R")              -> "\xEC\xCF\xD2\xC9\xD4"
//   ToCharset("«Лорит» 1.0", "ANSI_X3.4-1968") -> "<<?????>> 1.0"
std::string ToCharset(std::string_view utf8, const std::string& codeset);

// Text typed in the character set `codeset` (an argument) as UTF-8; the
// text as it is when it is not valid in that set or the set cannot be
// converted from. UTF-8 to UTF-8 is the text itself.
//   FromCharset("\xF0" "2", "KOI8-R") -> "П2";  FromCharset("П2", "UTF-8") -> "П2"
std::string FromCharset(std::string_view text, const std::string& codeset);

// Writes every byte of `bytes` to `stream` and flushes it. Returns 0 on
// success, else the errno of the failure (EBADF for a closed stream, ENOSPC
// on a full disk, EPIPE for a pipe whose reader has gone once SIGPIPE is
// ignored); the stream's error indicator is cleared so that a later write
// is judged on its own.
//   WriteAll(stdout, "lorit 1.0\n")      -> 0
//   WriteAll(fopen("/dev/full", "w"), "x") -> ENOSPC
int WriteAll(std::FILE* stream, std::string_view bytes);

// WriteAll through the C library alone, for a stream that is not a console
// (on Windows a console takes its text another way; see output_win.cpp).
// The same contract as WriteAll's, with `stream` not null.
int WriteThroughLibrary(std::FILE* stream, std::string_view bytes);

// Why a write failed, for a message to the user: the reason for the C
// library's error code `error`, in Russian or English, in UTF-8, lower case
// and without a full stop; a code without a text of its own is named by its
// number.
//   WriteFailureReason(ENOSPC, false) -> "no space left on the device"
//   WriteFailureReason(EBADF, true)   -> "вывод закрыт"
//   WriteFailureReason(EXDEV, false)  -> "write error 18"
std::string WriteFailureReason(int error, bool russian);

}  // namespace console
