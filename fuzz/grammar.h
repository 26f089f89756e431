// An independent reader of the number grammar, written as a plain state
// machine so that the fuzz target can compare ReadNumber's acceptance with
// it. Besides yes or no it returns the text in a normal form that strtod
// reads: sign, digits, '.', digits, 'e', sign, digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzz_support {

// "  -12,5e+3 " under ',' -> "-12.50e+3"; "1e" -> "+1.0e+0"; "," -> "+0.0e+0".
// nullopt when the grammar rejects the text.
inline std::optional<std::string> NormalNumber(std::string_view text, char separator) {
  enum class State { kLead, kSign, kWhole, kFraction, kExp, kExpSign, kExpDigits, kTrail };
  State s = State::kLead;
  std::string sign = "+", whole, fraction, exp_sign = "+", exp_digits;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    const bool plus_minus = c == '+' || c == '-';
    const bool e = c == 'e' || c == 'E';
    switch (s) {
      case State::kLead:
        if (c == ' ') break;
        if (plus_minus) {
          sign = c;
          s = State::kSign;
          break;
        }
        [[fallthrough]];
      case State::kSign:
        if (digit) {
          whole += c;
          s = State::kWhole;
          break;
        }
        if (c == separator) {
          s = State::kFraction;
          break;
        }
        return std::nullopt;
      case State::kWhole:
        if (digit) {
          whole += c;
          break;
        }
        if (c == separator) {
          s = State::kFraction;
          break;
        }
        if (e) {
          s = State::kExp;
          break;
        }
        if (c == ' ') {
          s = State::kTrail;
          break;
        }
        return std::nullopt;
      case State::kFraction:
        if (digit) {
          fraction += c;
          break;
        }
        if (e) {
          s = State::kExp;
          break;
        }
        if (c == ' ') {
          s = State::kTrail;
          break;
        }
        return std::nullopt;
      case State::kExp:
        if (plus_minus) {
          exp_sign = c;
          s = State::kExpSign;
          break;
        }
        [[fallthrough]];
      case State::kExpSign:
      case State::kExpDigits:
        if (digit) {
          exp_digits += c;
          s = State::kExpDigits;
          break;
        }
        if (c == ' ') {
          s = State::kTrail;
          break;
        }
        return std::nullopt;
      case State::kTrail:
        if (c == ' ') break;
        return std::nullopt;
    }
  }
  if (s == State::kLead || s == State::kSign) return std::nullopt;
  return sign + (whole.empty() ? "0" : whole) + "." + fraction + "0e" + exp_sign +
         (exp_digits.empty() ? "0" : exp_digits);
}

}  // namespace fuzz_support
