#include "rebar/bar_table.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace rebar {
namespace {

const std::array<BarRow, BarTable::kRowCount> kRows{{
    {"3", 0.071f, 0.052f},   {"4", 0.126f, 0.092f},   {"5", 0.196f, 0.144f},
    {"6", 0.283f, 0.222f},   {"8", 0.503f, 0.395f},   {"10", 0.785f, 0.617f},
    {"12", 1.131f, 0.888f},  {"14", 1.539f, 1.208f},  {"16", 2.011f, 1.578f},
    {"18", 2.545f, 1.998f},  {"20", 3.142f, 2.466f},  {"22", 3.801f, 2.984f},
    {"25", 4.909f, 3.84f},   {"28", 6.158f, 4.83f},   {"32", 8.043f, 6.31f},
    {"36", 10.179f, 7.99f},  {"40", 12.566f, 9.865f}, {"45", 15.904f, 12.49f},
    {"50", 19.635f, 15.41f}, {"55", 23.76f, 18.65f},  {"60", 28.27f, 22.19f},
    {"70", 38.48f, 30.21f},  {"80", 50.27f, 39.46f},
}};

}  // namespace

const std::array<BarRow, BarTable::kRowCount>& BarTable::Rows() { return kRows; }

const BarRow& BarTable::Row(int diameterIndex) {
  // Checked in every build: indices may come from outside the window.
  if (diameterIndex < 0 || diameterIndex >= kRowCount) {
    throw std::out_of_range("no bar diameter with index " + std::to_string(diameterIndex));
  }
  return kRows[static_cast<std::size_t>(diameterIndex)];
}

std::optional<int> BarTable::IndexOf(std::string_view diameter) {
  // The listed diameters are whole millimetres written without leading
  // zeros, below kMaxMillimetres; a schedule looks one up per line, so the
  // text is read as that number and the index found by it.
  constexpr int kMaxMillimetres = 100;
  static const auto kIndexByMillimetres = [] {
    // kRowCount stands for "not listed".
    std::array<std::uint8_t, kMaxMillimetres> index{};
    index.fill(kRowCount);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      index.at(static_cast<std::size_t>(std::stoi(kRows[i].diameter))) =
          static_cast<std::uint8_t>(i);
    }
    return index;
  }();
  if (diameter.empty() || diameter.front() == '0') return std::nullopt;
  int millimetres = 0;
  for (const char c : diameter) {
    if (c < '0' || c > '9') return std::nullopt;
    millimetres = millimetres * 10 + (c - '0');
    if (millimetres >= kMaxMillimetres) return std::nullopt;
  }
  const int index = kIndexByMillimetres[static_cast<std::size_t>(millimetres)];
  if (index == kRowCount) return std::nullopt;
  return index;
}

std::vector<std::string> BarTable::DiameterTexts() {
  std::vector<std::string> texts;
  texts.reserve(kRows.size());
  for (const auto& row : kRows) texts.emplace_back(row.diameter);
  return texts;
}

}  // namespace rebar
