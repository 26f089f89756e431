// What the concrete page shows: its three selections and its ten fields,
// each with its symbol, caption, unit, hint and text format. The window's
// captions, hints and accessible names, the class table's and the design
// values' texts, and the command line's headings all come from here.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "numtext/shown_field.h"

namespace concrete {

// The page's fields in page order, the order in which the page writes them:
// the seven characteristics of the class table, then the design values.
enum PageField : std::size_t {
  kFck,
  kFctk005,
  kFctk095,
  kFcgCube,
  kFcm,
  kFctm,
  kEcm,
  kYc,
  kFcd,
  kFctd
};

inline constexpr std::size_t kCharacteristicCount = kEcm + 1;
inline constexpr std::size_t kPageFieldCount = kFctd + 1;

// The page's title, on its tab.
inline constexpr std::string_view kPageTitle = "Характеристики бетона";

// Captions of the three selections, as the window shows them and in English
// for the command line's English tables.
inline constexpr std::string_view kClassCaption = "Класс бетона";
inline constexpr std::string_view kGradeCaption = "Марка по удобоукладываемости";
inline constexpr std::string_view kReinforcedCaption = "железобетон";
inline constexpr std::string_view kClassCaptionEnglish = "Concrete class";
inline constexpr std::string_view kGradeCaptionEnglish = "Workability grade";
inline constexpr std::string_view kReinforcedCaptionEnglish = "Reinforced";

// The reinforced box's state in words, in Russian and in English.
inline constexpr std::string_view kYes = "да";
inline constexpr std::string_view kNo = "нет";
inline constexpr std::string_view kYesEnglish = "yes";
inline constexpr std::string_view kNoEnglish = "no";

// The grade selected when the page opens: "П1, П2".
inline constexpr int kDefaultGradeIndex = 2;

// Whole cells of the class table are written as integers, decimal ones with
// up to 15 digits, which gives exactly the table's short forms; the safety
// factor with 3 digits, the design strengths with 2 decimals.
inline constexpr numtext::TextFormat kWholeCell = numtext::TextFormat::Integer();
inline constexpr numtext::TextFormat kDecimalCell = numtext::TextFormat::General(15);

// The caption of the safety factor spells γc with a Latin Y, as the window has
// always shown it; its symbol and accessible name are "γc".
inline constexpr std::array<numtext::ShownField, kPageFieldCount> kPageFields{{
    {"fck", " fck, МПа", "МПа", "нормативное сопротивление бетона осевому сжатию", kWholeCell,
     "fck, MPa", "fck в мегапаскалях"},
    {"fctk,0.05", " fctk,0.05, МПа", "МПа",
     "5% квантиль статического распределения прочности бетона на осевое растяжение", kDecimalCell,
     "fctk,0.05, MPa", "fctk,0.05 в мегапаскалях"},
    {"fctk,0.95", " fctk,0.95, МПа", "МПа",
     "95% квантиль статического распределения прочности бетона на осевое растяжение", kDecimalCell,
     "fctk,0.95, MPa", "fctk,0.95 в мегапаскалях"},
    {"fcG,cube", " fcG,cube, МПа", "МПа", "гарантированная прочность бетона", kWholeCell,
     "fcG,cube, MPa", "fcG,cube в мегапаскалях"},
    {"fcm", " fcm, МПа", "МПа",
     "прочность бетона на осевое сжатие, установленная для проектирования конструкций", kWholeCell,
     "fcm, MPa", "fcm в мегапаскалях"},
    {"fctm", " fctm, МПа", "МПа",
     "прочность бетона на осевое растяжение, установленная для проектирования конструкций",
     kDecimalCell, "fctm, MPa", "fctm в мегапаскалях"},
    {"Ecm", " Ecm, ГПа", "ГПа", "модуль упругости бетона", kWholeCell, "Ecm, GPa",
     "Ecm в гигапаскалях"},
    {"γc", " Yc", "", "коэффициент безопасности по бетону", numtext::TextFormat::General(3), "Yc",
     "γc"},
    {"fcd", " fcd, МПа", "МПа", "расчетное сопротивление бетона сжатию",
     numtext::TextFormat::Fixed(7, 2), "fcd, MPa", "fcd в мегапаскалях"},
    {"fctd", " fctd, МПа", "МПа", "расчетное сопротивление бетона растяжению",
     numtext::TextFormat::Fixed(7, 2), "fctd, MPa", "fctd в мегапаскалях"},
}};

}  // namespace concrete
