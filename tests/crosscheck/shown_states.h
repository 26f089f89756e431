// Every concrete page state and a grid of one-group calculator states, as
// the lines of their shown texts, for comparing builds on different
// platforms: the core tests check a CRC-32 of each list against the value
// the exact model (shown_states.py) gives, and the cross-check driver dumps
// the lines for a check from outside.
//
//   concrete: "<class> <grade> <reinforced 0|1> <sep> " then the seven table
//             texts and the three design texts joined by "|"; 15 classes x 5
//             grades x plain/reinforced x full stop/comma, 300 lines.
//   grid:     "<diameter index> <count> <length> <area> <mass>" with a comma
//             separator; 23 diameters x counts 0..100 x lengths 0..20000 mm
//             in steps of 5, 9 294 323 lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace shown_states {

using LineSink = std::function<void(std::string_view line)>;

// Each line ends in "\n".
void ConcreteLines(const LineSink& sink);
void GridLines(const LineSink& sink);

// One line of the grid: a diameter index 0..22, a count and a length.
//   GridLine(0, 1, 625) -> "0 1 625 0,071 0,033\n"
std::string GridLine(int diameterIndex, int count, int length);

// zlib's CRC-32 of `bytes` continued from `crc` (0 to start).
//   Crc32(0, "123456789") -> 0xCBF43926
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes);

}  // namespace shown_states
