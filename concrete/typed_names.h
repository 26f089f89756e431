// Class and grade names as people type them: in any letter case, in
// Cyrillic or in the Latin letters that look alike or that stand for them
// where a terminal has no Cyrillic, with or without spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace concrete {

// How Cyrillic letters are written in Latin ones: as the letters that look
// alike (С as C, Р as P, К as K; П and Ж have none and stay Cyrillic), or
// as the C library transliterates them where a character set has no
// Cyrillic (С as S, Р as R, П as P, Ж as ZH).
enum class LatinSpelling { LookAlike, Transliterated };

// A typed name reduced to the form in which names compare: capitals, Latin
// where the spelling has a Latin letter, spaces dropped, everything else as
// it is. nullopt for text that is not UTF-8.
//   NameKey("с30/37", LookAlike) -> "C30/37";  NameKey("П3 - П5", Transliterated) -> "P3-P5"
//   NameKey("рк2", LookAlike) -> "PK2";  NameKey("рк2", Transliterated) -> "RK2"
//   NameKey("сж1", LookAlike) -> "CЖ1";  NameKey("СЖ1", Transliterated) -> "SZH1"
std::optional<std::string> NameKey(std::string_view utf8, LatinSpelling spelling);

// Whether two names are the same as typed: their keys agree in either
// spelling.
//   SameName("C30/37", "С30/37") -> true (Cyrillic Es);  SameName("П3-П5", "P3 - P5") -> true
//   SameName("РК1", "PK1") -> true;  SameName("РК1", "RK1") -> true;  SameName("П1", "Р1") -> false
bool SameName(std::string_view typed, std::string_view name);

}  // namespace concrete
