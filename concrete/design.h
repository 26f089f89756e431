// Design values of concrete: the partial safety factor and the design
// strengths in compression and tension.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "concrete/safety_factor.h"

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

// The two input texts of the design values, to say which one failed.
enum class DesignInput { Fck, Fctk };

// The outcome of a design computation: its value, or the input text that
// could not be used. Reads like std::optional: true when it holds a value,
// which * and -> reach; failed() names the input otherwise.
template <class T>
class DesignResult {
 public:
  DesignResult(T value) : value_(std::move(value)) {}    // NOLINT(google-explicit-constructor)
  DesignResult(DesignInput failed) : failed_(failed) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return value_.has_value(); }
  const T& operator*() const { return *value_; }
  const T* operator->() const { return &*value_; }
  // The input that failed; meaningful only when there is no value.
  DesignInput failed() const { return failed_; }

  bool operator==(const T& value) const { return value_ == value; }
  bool operator==(std::nullopt_t) const { return !value_; }

 private:
  std::optional<T> value_;
  DesignInput failed_ = DesignInput::Fck;
};

// Design values from the characteristic texts as shown: fck and fctk,0.05
// are read with ReadSingle (the float nearest to the number written). The
// safety factor is that of SafetyFactorRuleFor (safety_factor.h): 1.5 for
// reinforced concrete below class index 10, 1.5 / (1.1 - 0.002 fck) for
// reinforced concrete from index 10 on, 1.8 for plain concrete of any class
// (the class index is then not used). fcd = fck / yc and
// fctd = fctk / yc; every stored value is the float nearest to the exact
// result (1.1 and 0.002 being the double-precision constants), rounded once.
// Fails, naming the input, when a text is unreadable or its nearest float
// overflows; fck is read first.
//   DesignValuesOf("55", "2.9", true, 10, '.') -> {1.5151515f, 36.3f, 1.914f}
//   DesignValuesOf("8", "1e39", true, 0, '.')  -> failed() == DesignInput::Fctk
DesignResult<DesignValues> DesignValuesOf(std::string_view fckText, std::string_view fctkText,
                                          bool reinforced, int classIndex, char separator);

// The texts of DesignValuesOf in the formats of the page's fields
// (page_fields.h): yc by GeneralText with 3 digits, fcd and fctd by
// FixedText with 7 digits and 2 decimals.
//   Design("55", "2,9", true, 10, ',')  -> {"1,52", "36,30", "1,91"}
//   Design("8", "0.85", false, 0, '.')  -> {"1.8", "4.44", "0.47"}
//   Design("x", "1", true, 0, '.')      -> failed() == DesignInput::Fck
DesignResult<DesignTexts> Design(std::string_view fckText, std::string_view fctkText,
                                 bool reinforced, int classIndex, char separator);

}  // namespace concrete
