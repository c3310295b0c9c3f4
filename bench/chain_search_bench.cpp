// Visits per second of the chain search, fast and plain, on fixed seeds and settings.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "chaingen/chain_search.h"
#include "random/random_source.h"
#include "tests/support/step_colors.h"
#include "worker/worker.h"

namespace {

// generateChainFields as the window runs it: on the worker's thread, reporting its counts and
// asked whether to go on at every progress line.
void generateChainFieldsOnTheWorker(ChainFieldGenerator& generator, RandomSource& random) {
  worker::Worker worker;
  worker.start([&generator, &random](worker::JobControl& control) {
    generator.keepGoing = [&control](std::int64_t visits, std::size_t found) {
      control.report(static_cast<std::uint64_t>(visits), found);
      return !control.cancelRequested();
    };
    generateChainFields(generator, random);
    return worker::Outcome();
  });
  worker.join();
}

void runChainSearch(benchmark::State& state, void (*generate)(ChainFieldGenerator&, RandomSource&),
                    const std::string& colors, unsigned seed, std::int64_t visitLimit,
                    bool realRules = false) {
  std::int64_t visits = 0;
  std::size_t found = 0;
  for (auto _ : state) {
    ChainFieldGenerator generator;
    std::ostringstream console;
    generator.console = &console;
    setStepColors(generator, colors);
    generator.visitLimit = visitLimit;
    generator.realRules = realRules;
    RandomSource random(seed);
    generate(generator, random);
    visits += generator.searchVisits;
    found = generator.results.size();
  }
  state.counters["visits/s"] =
      benchmark::Counter(static_cast<double>(visits), benchmark::Counter::kIsRate);
  state.counters["visits"] = static_cast<double>(visits) / static_cast<double>(state.iterations());
  state.counters["fields"] = static_cast<double>(found);
}

// 4 steps R G B Y, seed 1: 100 fields within a few thousand visits.
void ChainSearchQuick(benchmark::State& state) {
  runChainSearch(state, generateChainFields, "RGBY", 1, NoVisitLimit);
}
void ChainSearchQuickPlain(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsPlain, "RGBY", 1, NoVisitLimit);
}

// 6 steps R R R G R B, seed 1: about 200 million visits to 100 fields.
void ChainSearchLong(benchmark::State& state) {
  runChainSearch(state, generateChainFields, "RRRGRB", 1, NoVisitLimit);
}
void ChainSearchLongOnTheWorker(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsOnTheWorker, "RRRGRB", 1, NoVisitLimit);
}
void ChainSearchLongPlain(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsPlain, "RRRGRB", 1, NoVisitLimit);
}

// 8 steps R R R R R G B Y, seed 1, cut at 20 million visits.
void ChainSearchEightStepsCut(benchmark::State& state) {
  runChainSearch(state, generateChainFields, "RRRRRGBY", 1, 20'000'000);
}
void ChainSearchEightStepsCutOnTheWorker(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsOnTheWorker, "RRRRRGBY", 1, 20'000'000);
}
void ChainSearchEightStepsCutPlain(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsPlain, "RRRRRGBY", 1, 20'000'000);
}

// The same under the real rules: the refused candidates fail the fit test, so a visit costs
// what it costs without them.
void ChainSearchEightStepsCutRealRules(benchmark::State& state) {
  runChainSearch(state, generateChainFields, "RRRRRGBY", 1, 20'000'000, true);
}
void ChainSearchEightStepsCutRealRulesPlain(benchmark::State& state) {
  runChainSearch(state, generateChainFieldsPlain, "RRRRRGBY", 1, 20'000'000, true);
}

}  // namespace

BENCHMARK(ChainSearchQuick)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainSearchQuickPlain)->Unit(benchmark::kMillisecond);
BENCHMARK(ChainSearchLong)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
// The search's time is the worker thread's, not this one's: rates by the wall clock.
BENCHMARK(ChainSearchLongOnTheWorker)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(ChainSearchLongPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ChainSearchEightStepsCut)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(ChainSearchEightStepsCutOnTheWorker)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK(ChainSearchEightStepsCutPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ChainSearchEightStepsCutRealRules)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(ChainSearchEightStepsCutRealRulesPlain)->Unit(benchmark::kMillisecond)->Iterations(1);
