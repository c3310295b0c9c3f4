// Collecting puzzles: a 100-field search, the puzzles of every field, their answers counted on
// one thread and on two.

#include <benchmark/benchmark.h>

#include <sstream>

#include "collect/collected_puzzles.h"
#include "tests/support/step_colors.h"

namespace {

// Four steps R G B Y, seed 1 (100 fields); state.range(0) pairs, state.range(1) threads.
void CollectPuzzles(benchmark::State& state) {
  std::size_t collected = 0;
  for (auto _ : state) {
    ChainFieldGenerator search;
    std::ostringstream console;
    search.console = &console;
    setStepColors(search, "RGBY");
    CollectSettings settings;
    settings.turns = static_cast<std::int32_t>(state.range(0));
    settings.threads = static_cast<unsigned>(state.range(1));
    RandomSource random(1);
    collected = collectPuzzles(search, settings, random).size();
  }
  state.counters["puzzles"] = static_cast<double>(collected);
}

}  // namespace

BENCHMARK(CollectPuzzles)
    ->ArgsProduct({{3, 4}, {1, 2}})
    ->ArgNames({"pairs", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
