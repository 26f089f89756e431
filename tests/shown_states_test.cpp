// The same texts on every platform: every concrete page state and a grid of
// 9.3 million calculator states are shown exactly as the exact model in
// tests/crosscheck/shown_states.py shows them. Compared through a CRC-32 of
// the lines, worked out once by that model; on a mismatch,
// `crosscheck_driver --dump concrete|grid` and `shown_states.py --lines ...`
// print the lines to compare.
#include "shown_states.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "rebar/calculator.h"

namespace {

struct Digest {
  std::uint32_t crc = 0;
  long long lines = 0;
};

template <typename Lines>
Digest DigestOf(Lines lines) {
  Digest d;
  lines([&d](std::string_view line) {
    d.crc = shown_states::Crc32(d.crc, line);
    ++d.lines;
  });
  return d;
}

TEST(ShownStates, CrcIsZlibs) {
  EXPECT_EQ(shown_states::Crc32(0, "123456789"), 0xCBF43926U);
  EXPECT_EQ(shown_states::Crc32(shown_states::Crc32(0, "1234"), "56789"), 0xCBF43926U);
}

TEST(ShownStates, EveryConcretePageAsTheExactModelShowsIt) {
  const Digest d = DigestOf(shown_states::ConcreteLines);
  EXPECT_EQ(d.lines, 300);
  EXPECT_EQ(d.crc, 0x29db6902U);
}

TEST(ShownStates, CalculatorGridAsTheExactModelShowsIt) {
  const Digest d = DigestOf(shown_states::GridLines);
  EXPECT_EQ(d.lines, 23LL * 101 * 4001);
  EXPECT_EQ(d.crc, 0x179d8214U);
}

// The grid lines hold the texts the calculator page shows for that state.
TEST(ShownStates, GridLinesShowWhatTheCalculatorShows) {
  struct State {
    int diameterIndex, count, length;
    const char* area;
    const char* mass;
  };
  for (const State& s : {State{0, 1, 625, "0,071", "0,033"}, State{0, 1, 1125, "0,071", "0,059"},
                         State{12, 37, 19995, "181,633", "2840,890"},
                         State{22, 100, 20000, "5027,000", "78920,000"}}) {
    std::array<rebar::GroupInput, rebar::kGroupCount> in;
    in[0] = {s.diameterIndex, std::to_string(s.count), std::to_string(s.length)};
    const auto shown = rebar::Recalculate(in, ',');
    EXPECT_EQ(shown.groups[0].area, s.area);
    EXPECT_EQ(shown.groups[0].mass, s.mass);
    EXPECT_EQ(shown_states::GridLine(s.diameterIndex, s.count, s.length),
              std::to_string(s.diameterIndex) + ' ' + std::to_string(s.count) + ' ' +
                  std::to_string(s.length) + ' ' + s.area + ' ' + s.mass + '\n');
  }
}

}  // namespace
