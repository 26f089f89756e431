/*
 * Builds the two lists described in shown_states.h and hands each line to the caller's sink, one
 * call per line, so a caller can hash or print millions of lines without holding them.
 * ConcreteLines builds a concrete page for each class, grade, reinforcement and separator and
 * writes its table texts, then its design texts or FAIL. GridLines and GridLine run rebar::GroupOf
 * on a bar row, count and length and write area and mass with a comma separator. Crc32 is a
 * checksum over those bytes that can be continued across calls.
 */
#include "shown_states.h"

#include <array>
#include <string>

#include "concrete/page.h"
#include "rebar/bar_table.h"
#include "rebar/calculator.h"

namespace shown_states {
namespace {

// Grid size: lengths 0..20000 in steps of 5 give 4001 values, so 23 rows x 101 counts x 4001
// lengths = 9 294 323 lines.
constexpr int kGradeCount = 5;
constexpr int kMaxCount = 100;
constexpr int kMaxLength = 20000;
constexpr int kLengthStep = 5;
constexpr char kGridSeparator = ',';

// Entry i is the byte i pushed through eight steps of shift right, with the constant xored in
// whenever the bit shifted out was 1, so Crc32 can consume a whole byte per lookup.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < table.size(); ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

}  // namespace

// The register is inverted on entry and on exit, so passing a previous result back in as crc
// continues it: Crc32(Crc32(0, a), b) equals Crc32(0, a + b), and 0 starts from an all-ones
// register.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes) {
  static const std::array<std::uint32_t, 256> kTable = MakeCrcTable();
  crc = ~crc;
  for (const char ch : bytes) {
    crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFFU] ^ (crc >> 8);
  }
  return ~crc;
}

// The nesting fixes the line order, with the separator varying fastest; 15 x 5 x 2 x 2 gives the
// 300 lines.
void ConcreteLines(const LineSink& sink) {
  for (int c = 0; c < concrete::ConcreteClassTable::kClassCount; ++c) {
    for (int g = 0; g < kGradeCount; ++g) {
      for (const bool reinforced : {false, true}) {
        for (const char sep : {'.', ','}) {
          const auto page = concrete::ConcretePage(c, g, reinforced, sep);
          std::string line = std::to_string(c) + ' ' + std::to_string(g) + ' ' +
                             (reinforced ? '1' : '0') + ' ' + sep + ' ';
          const concrete::PageFields fields = page.Fields();
          // Each table text is followed by '|', so the first design text or FAIL comes straight
          // after a bar and nothing trails the last.
          for (std::size_t i = 0; i < concrete::kCharacteristicCount; ++i) line += fields[i] + '|';
          if (page.design) {
            for (std::size_t i = concrete::kCharacteristicCount; i < fields.size(); ++i) {
              line += (i > concrete::kCharacteristicCount ? "|" : "") + fields[i];
            }
          } else {
            line += "FAIL";
          }
          line += '\n';
          sink(line);
        }
      }
    }
  }
}

namespace {

// Every grid value goes through the calculator's own result writer, so the lines show exactly what
// a user would see.
std::string Shown(float value) { return rebar::ResultText(value, kGridSeparator); }

// The line of one state from its head ("<diameter index> <count> "), the
// area text and the values.
void AppendLine(std::string& line, const std::string& head, int length, const std::string& area,
                float mass) {
  line = head;
  line += std::to_string(length);
  line += ' ';
  line += area;
  line += ' ';
  line += Shown(mass);
  line += '\n';
}

std::string Head(int diameterIndex, int count) {
  return std::to_string(diameterIndex) + ' ' + std::to_string(count) + ' ';
}

}  // namespace

// Same layout as GridLines, but the area is computed with the given length instead of 0; because
// the area does not depend on the length, the two give the same line.
std::string GridLine(int diameterIndex, int count, int length) {
  const auto v = rebar::GroupOf(rebar::BarTable::Row(diameterIndex), static_cast<float>(count),
                                static_cast<float>(length));
  std::string line;
  AppendLine(line, Head(diameterIndex, count), length, Shown(v.area), v.mass);
  return line;
}

// One string is reused for every line to avoid reallocating it, so the view passed to the sink is
// only valid during that call and must be copied if kept.
void GridLines(const LineSink& sink) {
  std::string line;
  for (int di = 0; di < rebar::BarTable::kRowCount; ++di) {
    const rebar::BarRow& bar = rebar::BarTable::Row(di);
    for (int count = 0; count <= kMaxCount; ++count) {
      const std::string head = Head(di, count);
      // The area does not depend on the length.
      const std::string area = Shown(rebar::GroupOf(bar, static_cast<float>(count), 0.0f).area);
      for (int length = 0; length <= kMaxLength; length += kLengthStep) {
        const auto v = rebar::GroupOf(bar, static_cast<float>(count), static_cast<float>(length));
        AppendLine(line, head, length, area, v.mass);
        sink(line);
      }
    }
  }
}

}  // namespace shown_states
