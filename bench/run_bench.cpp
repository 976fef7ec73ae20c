// CPU and heap use of a whole scripted run drawn into the console model, with no terminal.
#include <benchmark/benchmark.h>

#include <exception>

#include "alloc_counter.h"
#include "console/console.h"
#include "console/screen.h"
#include "replay_keyboard.h"

namespace {

void BM_WholeRun(benchmark::State& state) {
  std::size_t waits = 0;
  const std::size_t before = bench::AllocationCount();
  try {
    // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop never reads its variable
    for (auto _ : state) {
      waits = bench::PlayWholeRun();
      benchmark::ClobberMemory();
    }
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  const auto allocations = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs_per_run"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
  state.counters["key_waits"] = static_cast<double>(waits);
}
BENCHMARK(BM_WholeRun);

// Every cell of the screen written once through the console, as pages write them.
void BM_FullScreenOfCells(benchmark::State& state) {
  bench::ReplayKeyboard keyboard;
  console::Console console(keyboard);
  constexpr int kCells = console::Screen::kColumns * console::Screen::kRows;
  const std::size_t before = bench::AllocationCount();
  // NOLINTNEXTLINE(clang-analyzer-deadcode.DeadStores): the benchmark loop never reads its variable
  for (auto _ : state) {
    console.MoveCursor(1, 1);
    for (int i = 0; i < kCells - 1; ++i) console.WriteChar(static_cast<std::uint8_t>('A' + i % 26));
    console.WriteText("█");  // the last cell, through the text path
    benchmark::DoNotOptimize(console.screen().at(80, 25));
  }
  const auto allocations = static_cast<double>(bench::AllocationCount() - before);
  state.counters["allocs_per_cell_write"] = allocations / (static_cast<double>(state.iterations()) * kCells);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kCells);
}
BENCHMARK(BM_FullScreenOfCells);

}  // namespace

BENCHMARK_MAIN();
