// The window's two recalculations through the real widgets, each next to
// its floor in the same run:
// - a count typed: cbKol1's text alternates between two values, which runs
//   the calculator's recalculation (five rows and both totals, 12 texts);
// - a class change: cbBeton alternates between two classes, which rewrites
//   the ten concrete texts.
// The floors make the same input change with the handler disconnected and
// write the same texts, prepared beforehand, into the same widgets; the
// "TextsOnly" lines write the texts alone. What the handler adds over its
// floor is reading the fields, the arithmetic and the number texts.
// The window is shown on the offscreen platform; nothing is painted inside
// the timed loops, so painting, equal on both sides, does not hide the cost.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <array>
#include <cstdlib>

#include "ui/UMain.h"
#include "ui/application.h"

namespace {

ui::TFMain* window = nullptr;

constexpr std::size_t kRowTexts = 2 * rebar::kGroupCount + 2;  // each row and the totals
constexpr std::size_t kConcreteTexts = concrete::kPageFieldCount;

// The calculator as a user might have filled it: every row with its own
// diameter, count and length, so every result is a real number.
void FillCalculator(ui::TFMain& w) {
  w.PageControl1->setCurrentWidget(w.TabSheet1);
  for (std::size_t i = 0; i < w.Rows().size(); ++i) {
    const ui::CalculatorRow& row = w.Rows()[i];
    const int n = static_cast<int>(i);
    row.diameter->setCurrentIndex(3 + 4 * n);
    row.count->setEditText(QString::number(2 * n + 3));
    row.length->setText(QString::number(1250 * (n + 1)));
  }
  QCoreApplication::processEvents();
}

std::array<QLineEdit*, kRowTexts> CalculatorResults(ui::TFMain& w) {
  std::array<QLineEdit*, kRowTexts> fields{};
  auto field = fields.begin();
  for (const ui::CalculatorRow& row : w.Rows()) *field++ = row.area, *field++ = row.mass;
  *field++ = w.eAs;
  *field = w.eM;
  return fields;
}

template <std::size_t N>
std::array<QString, N> TextsOf(const std::array<QLineEdit*, N>& fields) {
  std::array<QString, N> texts;
  for (std::size_t i = 0; i < N; ++i) texts[i] = fields[i]->text();
  return texts;
}

template <std::size_t N>
void Write(const std::array<QLineEdit*, N>& fields, const std::array<QString, N>& texts) {
  for (std::size_t i = 0; i < N; ++i) fields[i]->setText(texts[i]);
}

// The two counts typed in turn, and the results the window shows for each.
const QString kCounts[2] = {QStringLiteral("7"), QStringLiteral("12")};

std::array<std::array<QString, kRowTexts>, 2> CalculatorTextsFor(ui::TFMain& w) {
  const auto fields = CalculatorResults(w);
  std::array<std::array<QString, kRowTexts>, 2> texts;
  for (int k = 0; k < 2; ++k) {
    w.Rows()[0].count->setEditText(kCounts[k]);
    texts[k] = TextsOf(fields);
  }
  // Distinct results, or the benchmark would not measure a rewrite.
  if (texts[0][0] == texts[1][0]) std::abort();
  return texts;
}

void CountTyped(benchmark::State& state) {
  ui::TFMain& w = *window;
  FillCalculator(w);
  int k = 0;
  for (auto _ : state) {
    w.Rows()[0].count->setEditText(kCounts[k]);
    k ^= 1;
  }
}

void CountTypedFloor(benchmark::State& state) {
  ui::TFMain& w = *window;
  FillCalculator(w);
  const auto texts = CalculatorTextsFor(w);
  const auto fields = CalculatorResults(w);
  QObject::disconnect(w.Rows()[0].count, &QComboBox::editTextChanged, &w,
                      &ui::TFMain::cbDiam1Change);
  int k = 0;
  for (auto _ : state) {
    w.Rows()[0].count->setEditText(kCounts[k]);
    Write(fields, texts[static_cast<std::size_t>(k)]);
    k ^= 1;
  }
  QObject::connect(w.Rows()[0].count, &QComboBox::editTextChanged, &w, &ui::TFMain::cbDiam1Change);
}

void CountTypedTextsOnly(benchmark::State& state) {
  ui::TFMain& w = *window;
  FillCalculator(w);
  const auto texts = CalculatorTextsFor(w);
  const auto fields = CalculatorResults(w);
  int k = 0;
  for (auto _ : state) {
    Write(fields, texts[static_cast<std::size_t>(k)]);
    k ^= 1;
  }
}

// C55/67 and C60/75: every one of the ten texts differs between them.
constexpr int kClasses[2] = {10, 11};

void ShowConcretePage(ui::TFMain& w) {
  w.PageControl1->setCurrentWidget(w.TabSheet2);
  w.cbBeton->setCurrentIndex(kClasses[1]);
  QCoreApplication::processEvents();
}

std::array<std::array<QString, kConcreteTexts>, 2> ConcreteTextsFor(ui::TFMain& w) {
  const auto fields = w.ConcreteFields();
  std::array<std::array<QString, kConcreteTexts>, 2> texts;
  for (int k = 0; k < 2; ++k) {
    w.cbBeton->setCurrentIndex(kClasses[k]);
    texts[k] = TextsOf(fields);
  }
  if (texts[0][0] == texts[1][0]) std::abort();
  return texts;
}

void ClassChanged(benchmark::State& state) {
  ui::TFMain& w = *window;
  ShowConcretePage(w);
  int k = 0;
  for (auto _ : state) {
    w.cbBeton->setCurrentIndex(kClasses[k]);
    k ^= 1;
  }
}

void ClassChangedFloor(benchmark::State& state) {
  ui::TFMain& w = *window;
  ShowConcretePage(w);
  const auto texts = ConcreteTextsFor(w);
  const auto fields = w.ConcreteFields();
  QObject::disconnect(w.cbBeton, &QComboBox::currentIndexChanged, &w, &ui::TFMain::cbBetonChange);
  int k = 0;
  for (auto _ : state) {
    w.cbBeton->setCurrentIndex(kClasses[k]);
    Write(fields, texts[static_cast<std::size_t>(k)]);
    k ^= 1;
  }
  QObject::connect(w.cbBeton, &QComboBox::currentIndexChanged, &w, &ui::TFMain::cbBetonChange);
}

void ClassChangedTextsOnly(benchmark::State& state) {
  ui::TFMain& w = *window;
  ShowConcretePage(w);
  const auto texts = ConcreteTextsFor(w);
  const auto fields = w.ConcreteFields();
  int k = 0;
  for (auto _ : state) {
    Write(fields, texts[static_cast<std::size_t>(k)]);
    k ^= 1;
  }
}

BENCHMARK(CountTyped);
BENCHMARK(CountTypedFloor);
BENCHMARK(CountTypedTextsOnly);
BENCHMARK(ClassChanged);
BENCHMARK(ClassChangedFloor);
BENCHMARK(ClassChangedTextsOnly);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ui::Application app(argc, argv);
  ui::TFMain w('.');
  w.show();
  QCoreApplication::processEvents();
  window = &w;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  window = nullptr;
  return 0;
}
