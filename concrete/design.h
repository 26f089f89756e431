// Design values of concrete: the partial safety factor and the design
// strengths in compression and tension.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace concrete {

// The three design texts, in the order of the page: safety factor, fcd, fctd.
struct DesignTexts {
  std::string yc;
  std::string fcd;
  std::string fctd;

  bool operator==(const DesignTexts&) const = default;
};

// The single-precision values behind DesignTexts.
struct DesignValues {
  float yc;
  float fcd;
  float fctd;
};

// First class index (C55/67) whose reinforced safety factor depends on fck.
inline constexpr int kFirstHighStrengthClass = 10;

// Design values from the characteristic texts as shown: fck and fctk,0.05
// are read with ReadSingle (the float nearest to the number written). The safety factor
// is 1.5 for reinforced concrete below class index 10, 1.5 / (1.1 - 0.002 fck)
// for reinforced concrete from index 10 on, 1.8 for plain concrete of any
// class (the class index is then not used). fcd = fck / yc and
// fctd = fctk / yc; every stored value is the float nearest to the exact
// result (1.1 and 0.002 being the double-precision constants), rounded once.
// Fails (nullopt) when either text is unreadable or does not fit in single
// precision.
//   DesignValuesOf("55", "2.9", true, 10, '.') -> {1.5151515f, 36.3f, 1.914f}
std::optional<DesignValues> DesignValuesOf(std::string_view fckText,
                                           std::string_view fctkText, bool reinforced,
                                           int classIndex, char separator);

// The texts of DesignValuesOf: yc by GeneralText with 3 digits, fcd and fctd
// by FixedText with 7 digits and 2 decimals.
//   Design("55", "2,9", true, 10, ',')  -> {"1,52", "36,30", "1,91"}
//   Design("8", "0.85", false, 0, '.')  -> {"1.8", "4.44", "0.47"}
//   Design("x", "1", true, 0, '.')      -> nullopt
std::optional<DesignTexts> Design(std::string_view fckText, std::string_view fctkText,
                                  bool reinforced, int classIndex, char separator);

}  // namespace concrete
