// Feeds arbitrary bytes to ReadNumber under both separators and checks it
// against an independent grammar and the C library's correctly rounded
// strtod:
// - it accepts exactly what the grammar accepts, except values beyond the
//   double range, which it must reject;
// - what it accepts reads to the same double as strtod (sign of zero
//   included);
// - ReadSingle accepts the same texts except where the nearest float is an
//   infinity, and reads them to the same float as the C library's correctly
//   rounded strtof (rounded once from the text, not through the double).
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "grammar.h"
#include "numtext/numtext.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text, char separator) {
  std::fprintf(stderr,
               "ReadNumber property broken: %s\nseparator '%c', text (%zu bytes): \"%.*s\"\n", what,
               separator, text.size(), static_cast<int>(text.size()), text.data());
  std::abort();
}

bool SameDouble(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void CheckSingle(std::string_view text, char separator, const std::string* normal) {
  const auto got = numtext::ReadSingle(text, separator);
  if (normal == nullptr) {
    if (got) Fail("ReadSingle accepted a text the grammar rejects", text, separator);
    return;
  }
  const float expected = std::strtof(normal->c_str(), nullptr);
  if (!got) {
    if (!std::isinf(expected)) Fail("ReadSingle rejected a text within range", text, separator);
    return;
  }
  if (std::bit_cast<std::uint32_t>(*got) != std::bit_cast<std::uint32_t>(expected)) {
    std::fprintf(stderr, "got %.9g, strtof of \"%s\" gives %.9g\n", static_cast<double>(*got),
                 normal->c_str(), static_cast<double>(expected));
    Fail("ReadSingle differs from the correctly rounded float", text, separator);
  }
}

void Check(std::string_view text, char separator) {
  const auto got = numtext::ReadNumber(text, separator);
  const auto normal = fuzz_support::NormalNumber(text, separator);
  CheckSingle(text, separator, normal ? &*normal : nullptr);
  if (!normal) {
    if (got) Fail("accepted a text the grammar rejects", text, separator);
    return;
  }
  const double expected = std::strtod(normal->c_str(), nullptr);
  if (!got) {
    // The only allowed rejection of a grammatical text: beyond the range.
    if (!std::isinf(expected)) Fail("rejected a grammatical text within range", text, separator);
    return;
  }
  if (!SameDouble(*got, expected)) {
    std::fprintf(stderr, "got %.17g, strtod of \"%s\" gives %.17g\n", *got, normal->c_str(),
                 expected);
    Fail("value differs from the correctly rounded one", text, separator);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, ',');
  Check(text, '.');
  return 0;
}
