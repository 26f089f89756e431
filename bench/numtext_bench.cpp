// The number texts against the standard library's conversions on the same
// values in the same run: GeneralText at 17 digits and FixedText as the bar
// results use it, each as a returned string and into a caller's buffer,
// against std::to_chars at 17 significant digits into a stack buffer; and
// ReadNumber and ReadSingle against std::from_chars to a double and to a
// float on the texts GeneralText writes.
// Every benchmark converts a whole value set per iteration, so the ratio of
// two lines of the same set is the ratio of their costs per value. The
// counter "values" is the size of the set (numtext_callgrind.py divides
// instruction counts by it).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "concrete/class_table.h"
#include "numtext/numtext.h"
#include "rebar/bar_table.h"

namespace {

// The decimal cells of the concrete table and its whole cells as values.
std::vector<double> TableValues() {
  std::vector<double> values;
  for (const auto& row : concrete::ConcreteClassTable::Rows()) {
    values.insert(values.end(), {row.fctk005, row.fctk095, row.fctm, double(row.fck),
                                 double(row.fcgCube), double(row.fcm),
                                 1.5 / (1.1 - 0.002 * row.fck), row.fck / 1.5, row.fctk005 / 1.5});
  }
  return values;
}

// Bar areas and masses as single-precision results of one to twelve bars
// of 1000 and 6000 mm, as the calculator shows them.
std::vector<double> BarValues() {
  std::vector<double> values;
  for (const auto& row : rebar::BarTable::Rows()) {
    for (int count = 1; count <= 12; ++count) {
      values.push_back(static_cast<float>(double(row.area) * count));
      values.push_back(static_cast<float>(double(row.massPerMetre) * count * 1000 * 0.001));
      values.push_back(static_cast<float>(double(row.massPerMetre) * count * 6000 * 0.001));
    }
  }
  return values;
}

// Random doubles of either sign with magnitudes from 1e-20 to 1e20.
std::vector<double> RandomValues() {
  std::mt19937_64 random(20240607);
  std::uniform_real_distribution<double> mantissa(1.0, 10.0);
  std::uniform_int_distribution<int> power(-20, 20);
  std::vector<double> values;
  for (int i = 0; i < 1024; ++i) {
    const double v = mantissa(random) * std::pow(10.0, power(random));
    values.push_back(i % 2 ? -v : v);
  }
  return values;
}

const std::vector<double>& Set(int which) {
  static const std::vector<double> sets[] = {TableValues(), BarValues(), RandomValues()};
  return sets[which];
}

// The texts GeneralText writes at 17 digits with a full stop, which both
// readers understand.
const std::vector<std::string>& Texts(int which) {
  static const auto make = [](int w) {
    std::vector<std::string> texts;
    for (const double v : Set(w)) texts.push_back(numtext::GeneralText(v, 17, '.'));
    return texts;
  };
  static const std::vector<std::string> texts[] = {make(0), make(1), make(2)};
  return texts[which];
}

void Finish(benchmark::State& state, std::size_t count) {
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
  state.counters["values"] = static_cast<double>(count);
}

void GeneralText17(benchmark::State& state, int which) {
  const auto& values = Set(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const double v : values) benchmark::DoNotOptimize(numtext::GeneralText(v, 17, '.'));
  }
  Finish(state, values.size());
}

void FixedText7x3(benchmark::State& state, int which) {
  const auto& values = Set(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const double v : values) benchmark::DoNotOptimize(numtext::FixedText(v, 7, 3, '.'));
  }
  Finish(state, values.size());
}

// The buffer writers as a caller that streams numbers uses them: into a
// stack buffer of the longest text, the end pointer kept.
void WriteGeneralText17(benchmark::State& state, int which) {
  const auto& values = Set(which);
  char buffer[numtext::kGeneralTextMax];
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const double v : values) {
      auto r = numtext::WriteGeneralText(buffer, buffer + sizeof buffer, v, 17, '.');
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  Finish(state, values.size());
}

void WriteFixedText7x3(benchmark::State& state, int which) {
  const auto& values = Set(which);
  char buffer[numtext::kFixedTextMax];
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const double v : values) {
      auto r = numtext::WriteFixedText(buffer, buffer + sizeof buffer, v, 7, 3, '.');
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  Finish(state, values.size());
}

// The floor of both writers: 17 significant digits into a local buffer.
void ToChars17(benchmark::State& state, int which) {
  const auto& values = Set(which);
  char buffer[64];
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const double v : values) {
      auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 16);
      benchmark::DoNotOptimize(r.ptr);
      benchmark::ClobberMemory();
    }
  }
  Finish(state, values.size());
}

void ReadNumber(benchmark::State& state, int which) {
  const auto& texts = Texts(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const auto& t : texts) benchmark::DoNotOptimize(numtext::ReadNumber(t, '.'));
  }
  Finish(state, texts.size());
}

// The floor of ReadNumber and ReadSingle: std::from_chars to a double or a
// float on the same texts.
void FromChars(benchmark::State& state, int which) {
  const auto& texts = Texts(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const auto& t : texts) {
      double v = 0;
      benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), v));
      benchmark::DoNotOptimize(v);
    }
  }
  Finish(state, texts.size());
}

void FromCharsFloat(benchmark::State& state, int which) {
  const auto& texts = Texts(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const auto& t : texts) {
      float v = 0;
      benchmark::DoNotOptimize(std::from_chars(t.data(), t.data() + t.size(), v));
      benchmark::DoNotOptimize(v);
    }
  }
  Finish(state, texts.size());
}

void ReadSingle(benchmark::State& state, int which) {
  const auto& texts = Texts(which);
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    for (const auto& t : texts) benchmark::DoNotOptimize(numtext::ReadSingle(t, '.'));
  }
  Finish(state, texts.size());
}

constexpr int kTable = 0, kBars = 1, kRandom = 2;

}  // namespace

// Each writer or reader next to its floor, set by set.
BENCHMARK_CAPTURE(GeneralText17, table, kTable);
BENCHMARK_CAPTURE(WriteGeneralText17, table, kTable);
BENCHMARK_CAPTURE(FixedText7x3, table, kTable);
BENCHMARK_CAPTURE(WriteFixedText7x3, table, kTable);
BENCHMARK_CAPTURE(ToChars17, table, kTable);
BENCHMARK_CAPTURE(ReadNumber, table, kTable);
BENCHMARK_CAPTURE(FromChars, table, kTable);
BENCHMARK_CAPTURE(ReadSingle, table, kTable);
BENCHMARK_CAPTURE(FromCharsFloat, table, kTable);

BENCHMARK_CAPTURE(GeneralText17, bars, kBars);
BENCHMARK_CAPTURE(WriteGeneralText17, bars, kBars);
BENCHMARK_CAPTURE(FixedText7x3, bars, kBars);
BENCHMARK_CAPTURE(WriteFixedText7x3, bars, kBars);
BENCHMARK_CAPTURE(ToChars17, bars, kBars);
BENCHMARK_CAPTURE(ReadNumber, bars, kBars);
BENCHMARK_CAPTURE(FromChars, bars, kBars);
BENCHMARK_CAPTURE(ReadSingle, bars, kBars);
BENCHMARK_CAPTURE(FromCharsFloat, bars, kBars);

BENCHMARK_CAPTURE(GeneralText17, random, kRandom);
BENCHMARK_CAPTURE(WriteGeneralText17, random, kRandom);
BENCHMARK_CAPTURE(FixedText7x3, random, kRandom);
BENCHMARK_CAPTURE(WriteFixedText7x3, random, kRandom);
BENCHMARK_CAPTURE(ToChars17, random, kRandom);
BENCHMARK_CAPTURE(ReadNumber, random, kRandom);
BENCHMARK_CAPTURE(FromChars, random, kRandom);
BENCHMARK_CAPTURE(ReadSingle, random, kRandom);
BENCHMARK_CAPTURE(FromCharsFloat, random, kRandom);
