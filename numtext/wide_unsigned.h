// Fixed-width unsigned integers of 32-bit limbs for the exact forms behind
// the single-precision stores and the exact sums. Only what those need:
// multiplication by a 64-bit number, division by a 32-bit one, shifts,
// comparison, addition and subtraction. Plain 32 x 32 -> 64-bit products, so
// nothing needs a 128-bit type. Internal to numtext.
//
// Every operation checks its precondition in every build: a result that
// does not fit, a negative shift or a subtraction below zero is a fault in
// the caller's sizing, and ends the program rather than give a wrong digit.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace numtext::detail {

// Ends the program when a precondition of WideUnsigned is broken.
inline void RequireFits(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "numtext: internal arithmetic out of range (%s)\n", what);
    std::abort();
  }
}

template <std::size_t Limbs>
class WideUnsigned {
  static_assert(Limbs >= 2, "a WideUnsigned holds at least a 64-bit value");

 public:
  static constexpr int kBits = static_cast<int>(Limbs) * 32;

  WideUnsigned() = default;
  explicit WideUnsigned(std::uint64_t value) {
    limb_[0] = static_cast<std::uint32_t>(value);
    limb_[1] = static_cast<std::uint32_t>(value >> 32);
  }

  bool IsZero() const {
    for (const std::uint32_t l : limb_) {
      if (l != 0) return false;
    }
    return true;
  }

  // Number of significant bits (0 for zero).
  int BitLength() const {
    for (std::size_t i = Limbs; i-- > 0;) {
      if (limb_[i] != 0) {
        return static_cast<int>(i) * 32 + static_cast<int>(std::bit_width(limb_[i]));
      }
    }
    return 0;
  }

  // this x factor; the product must fit.
  void Multiply(std::uint64_t factor) {
    const std::uint64_t parts[2] = {factor & 0xFFFFFFFFU, factor >> 32};
    std::array<std::uint32_t, Limbs> out{};
    for (std::size_t j = 0; j < 2; ++j) {
      std::uint64_t carry = 0;
      for (std::size_t i = 0; i < Limbs; ++i) {
        std::uint64_t t = static_cast<std::uint64_t>(limb_[i]) * parts[j] + carry;
        if (i + j >= Limbs) {
          // A partial product above the top limb: it must be nothing.
          RequireFits(t == 0, "product");
          continue;
        }
        t += out[i + j];
        out[i + j] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
      RequireFits(carry == 0, "product");
    }
    limb_ = out;
  }

  // this x 2^bits (bits >= 0); the result must fit.
  void ShiftLeft(int bits) {
    RequireFits(bits >= 0 && (IsZero() || BitLength() + bits <= kBits), "shift");
    const auto limbs = static_cast<std::size_t>(bits / 32);
    const int rest = bits % 32;
    for (std::size_t i = Limbs; i-- > 0;) {
      std::uint32_t v = 0;
      if (i >= limbs) {
        v = limb_[i - limbs] << rest;
        if (rest != 0 && i > limbs) v |= limb_[i - limbs - 1] >> (32 - rest);
      }
      limb_[i] = v;
    }
  }

  // The 64 bits from `low` upwards (low >= 0); the value must have no bit
  // at low + 64 or above.
  std::uint64_t BitsFrom(int low) const {
    RequireFits(low >= 0 && BitLength() <= low + 64, "bits");
    const auto first = static_cast<std::size_t>(low / 32);
    const int shift = low % 32;
    const std::uint64_t low64 = LimbAt(first) | (LimbAt(first + 1) << 32);
    if (shift == 0) return low64;
    return (low64 >> shift) | (LimbAt(first + 2) << (64 - shift));
  }

  // Whether any bit below `low` is set.
  bool AnyBitBelow(int low) const {
    RequireFits(low >= 0, "bits");
    const auto whole = static_cast<std::size_t>(low / 32);
    for (std::size_t i = 0; i < whole && i < Limbs; ++i) {
      if (limb_[i] != 0) return true;
    }
    const int rest = low % 32;
    return rest != 0 && whole < Limbs && (limb_[whole] & ((1U << rest) - 1U)) != 0;
  }

  friend int Compare(const WideUnsigned& a, const WideUnsigned& b) {
    for (std::size_t i = Limbs; i-- > 0;) {
      if (a.limb_[i] != b.limb_[i]) return a.limb_[i] < b.limb_[i] ? -1 : 1;
    }
    return 0;
  }

  // this + other; the sum must fit.
  void Add(const WideUnsigned& other) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < Limbs; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(limb_[i]) + other.limb_[i] + carry;
      limb_[i] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    RequireFits(carry == 0, "sum");
  }

  // this / divisor, rounded down; returns the remainder. The divisor must
  // not be zero.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    RequireFits(divisor != 0, "division");
    std::uint64_t rest = 0;
    for (std::size_t i = Limbs; i-- > 0;) {
      const std::uint64_t t = (rest << 32) | limb_[i];
      limb_[i] = static_cast<std::uint32_t>(t / divisor);
      rest = t % divisor;
    }
    return static_cast<std::uint32_t>(rest);
  }

  // this - other; other must not exceed this.
  void Subtract(const WideUnsigned& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < Limbs; ++i) {
      const std::uint64_t t = static_cast<std::uint64_t>(limb_[i]) - other.limb_[i] - borrow;
      limb_[i] = static_cast<std::uint32_t>(t);
      borrow = (t >> 32) & 1U;
    }
    RequireFits(borrow == 0, "difference");
  }

 private:
  std::uint64_t LimbAt(std::size_t i) const { return i < Limbs ? limb_[i] : 0; }

  std::array<std::uint32_t, Limbs> limb_{};
};

}  // namespace numtext::detail
