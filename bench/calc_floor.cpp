// The floor for lorit-calc's speed: a program that does the same reads and
// writes on a bar schedule as `lorit-calc bars --file PATH --format tsv`,
// with nothing but std::from_chars and std::to_chars for the numbers and
// plain float arithmetic. Its output has the same lines and fields; its
// digits are the standard library's (rounded to nearest, no single
// rounding of the mass), so it is a floor for time only.
//
//   calc_floor SCHEDULE.tsv > out.tsv   (a header line, then diameter TAB count TAB length)
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rebar/bar_table.h"

namespace {

void AppendFixed3(std::string& out, float value) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  out.append(buffer, result.ptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: calc_floor SCHEDULE.tsv\n", stderr);
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  if (in == nullptr) return 1;
  std::string out;
  out.reserve(1 << 17);
  out += "mark\tdiameter\tcount\tlength\tarea\tmass\n";
  float totalArea = 0;
  float totalMass = 0;

  std::vector<char> buffer(1 << 16);
  std::size_t held = 0;
  bool header = true;
  while (true) {
    const std::size_t read = std::fread(buffer.data() + held, 1, buffer.size() - held, in);
    held += read;
    std::size_t begin = 0;
    while (true) {
      const auto* end =
          static_cast<const char*>(std::memchr(buffer.data() + begin, '\n', held - begin));
      if (end == nullptr) break;
      const std::string_view line(buffer.data() + begin,
                                  static_cast<std::size_t>(end - (buffer.data() + begin)));
      begin = static_cast<std::size_t>(end - buffer.data()) + 1;
      if (header) {
        header = false;
        continue;
      }
      const std::size_t tab1 = line.find('\t');
      const std::size_t tab2 = line.find('\t', tab1 + 1);
      const std::string_view diameter = line.substr(0, tab1);
      const std::string_view count = line.substr(tab1 + 1, tab2 - tab1 - 1);
      const std::string_view length = line.substr(tab2 + 1);
      // The same lookup as lorit-calc's: it is no conversion of a number.
      const std::optional<int> index = rebar::BarTable::IndexOf(diameter);
      float n = 0;
      float l = 0;
      if (!index ||
          std::from_chars(count.data(), count.data() + count.size(), n).ec != std::errc() ||
          std::from_chars(length.data(), length.data() + length.size(), l).ec != std::errc()) {
        std::fprintf(stderr, "bad line\n");
        return 1;
      }
      const rebar::BarRow& bar = rebar::BarTable::Rows()[static_cast<std::size_t>(*index)];
      const float area = bar.area * n;
      const auto mass = static_cast<float>(static_cast<double>(bar.massPerMetre) * n * l * 0.001);
      totalArea += area;
      totalMass += mass;
      out += '\t';
      out += diameter;
      out += '\t';
      out += count;
      out += '\t';
      out += length;
      out += '\t';
      AppendFixed3(out, area);
      out += '\t';
      AppendFixed3(out, mass);
      out += '\n';
      if (out.size() >= (1 << 16)) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        out.clear();
      }
    }
    std::memmove(buffer.data(), buffer.data() + begin, held - begin);
    held -= begin;
    if (read == 0) break;
  }
  out += "total\t\t\t\t";
  AppendFixed3(out, totalArea);
  out += '\t';
  AppendFixed3(out, totalMass);
  out += '\n';
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
