// Line-oriented driver for the cross-check: reads one command per line on
// stdin and prints one result line per command, so a script can compare the
// libraries with an independent model. Texts that may hold any byte travel
// as hexadecimal ("~" for an empty text); doubles as their 64-bit patterns.
//
//   I <n>                      -> IntText(n)
//   G <bits> <p> <sep>         -> GeneralText
//   F <bits> <p> <d> <sep>     -> FixedText
//   R <sep> <hex text>         -> ReadNumber: bits of the double, or FAIL
//   S <sep> <hex text>         -> ReadSingle: bits of the float, or FAIL
//   C <class> <grade> <reinforced 0|1> <sep>
//                              -> seven texts, then three design texts or
//                                 FAIL, separated by '|'
//   A <sep> then five times <diameter index> <hex count> <hex length>
//                              -> per group hex count, length, area, mass,
//                                 then total area and mass, separated by '|'
//
// With "--dump concrete" or "--dump grid" it prints instead the lines of
// shown_states.h, for comparing the texts of builds line by line.
#include <array>
#include <bit>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "concrete/class_table.h"
#include "concrete/page.h"
#include "numtext/numtext.h"
#include "rebar/calculator.h"
#include "shown_states.h"

namespace {

std::string FromHex(const std::string& hex) {
  if (hex == "~") return {};
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return out;
}

std::string ToHex(const std::string& text) {
  if (text.empty()) return "~";
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

double FromBits(const std::string& hex) {
  return std::bit_cast<double>(static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16)));
}

std::string BitsText(double value) {
  std::ostringstream out;
  out << std::hex << std::bit_cast<std::uint64_t>(value);
  return out.str();
}

std::string BitsText(float value) {
  std::ostringstream out;
  out << std::hex << std::bit_cast<std::uint32_t>(value);
  return out.str();
}

std::string Run(const std::string& line) {
  std::istringstream in(line);
  std::string kind;
  in >> kind;
  if (kind == "I") {
    long long n = 0;
    in >> n;
    return numtext::IntText(n);
  }
  if (kind == "G") {
    std::string bits;
    int p = 0;
    char sep = '.';
    in >> bits >> p >> sep;
    return numtext::GeneralText(FromBits(bits), p, sep);
  }
  if (kind == "F") {
    std::string bits;
    int p = 0;
    int d = 0;
    char sep = '.';
    in >> bits >> p >> d >> sep;
    return numtext::FixedText(FromBits(bits), p, d, sep);
  }
  if (kind == "R") {
    char sep = '.';
    std::string hex;
    in >> sep >> hex;
    const auto value = numtext::ReadNumber(FromHex(hex), sep);
    return value ? BitsText(*value) : "FAIL";
  }
  if (kind == "S") {
    char sep = '.';
    std::string hex;
    in >> sep >> hex;
    const auto value = numtext::ReadSingle(FromHex(hex), sep);
    return value ? BitsText(*value) : "FAIL";
  }
  if (kind == "C") {
    int classIndex = 0;
    int grade = 0;
    int reinforced = 0;
    char sep = '.';
    in >> classIndex >> grade >> reinforced >> sep;
    const auto page = concrete::ConcretePage(classIndex, grade, reinforced != 0, sep);
    const concrete::PageFields fields = page.Fields();
    const std::size_t shown = page.design ? fields.size() : concrete::kCharacteristicCount;
    std::string out;
    for (std::size_t i = 0; i < shown; ++i) out += (i ? "|" : "") + fields[i];
    return page.design ? out : out + "|FAIL";
  }
  if (kind == "A") {
    char sep = '.';
    in >> sep;
    std::array<rebar::GroupInput, rebar::kGroupCount> groups;
    for (auto& g : groups) {
      std::string count;
      std::string length;
      in >> g.diameterIndex >> count >> length;
      g.count = FromHex(count);
      g.length = FromHex(length);
    }
    const auto r = rebar::Recalculate(groups, sep);
    std::string out;
    for (const auto& g : r.groups) {
      out +=
          ToHex(g.count) + "|" + ToHex(g.length) + "|" + ToHex(g.area) + "|" + ToHex(g.mass) + "|";
    }
    return out + ToHex(r.totalArea) + "|" + ToHex(r.totalMass);
  }
  return "BAD " + line;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc == 3 && std::string(argv[1]) == "--dump") {
    const std::string which = argv[2];
    const auto print = [](std::string_view line) { std::cout << line; };
    if (which == "concrete") {
      shown_states::ConcreteLines(print);
    } else if (which == "grid") {
      shown_states::GridLines(print);
    } else {
      std::cerr << "usage: crosscheck_driver [--dump concrete|grid]\n";
      return 2;
    }
    return 0;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::cout << Run(line) << '\n';
  }
  return 0;
}
