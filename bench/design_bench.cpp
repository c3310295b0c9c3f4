// The designer: one one-answer puzzle of 4 pairs designed per chain field, for the first chain
// fields of the bench's search (4 steps R G B Y, seed 1), and a whole field's design.

#include <benchmark/benchmark.h>

#include "bench/bench_fields.h"
#include "design/puzzle_designer.h"
#include "puzzlegen/puzzle_generator.h"
#include "solver/answers.h"

namespace {

// The lifts of 4 pairs of bench field `index`, as generatePuzzles makes them with seed 1.
std::vector<Puzzle> fourPairLifts(std::size_t index) {
  PuzzleGenerator generator;
  generator.sourceField = benchChainFields()[index];
  generator.turnCount = 4;
  RandomSource random(1);
  generatePuzzles(generator, random);
  return generator.puzzles;
}

// state.range(0): the bench field; state.range(1): the puzzles wanted (1: the first one only).
void DesignFourPairPuzzle(benchmark::State& state) {
  const auto index = static_cast<std::size_t>(state.range(0));
  const std::vector<Puzzle> lifts = fourPairLifts(index);
  DesignSettings settings;
  settings.turns = 4;
  settings.wanted = static_cast<int>(state.range(1));
  AnswerSolver solver;
  std::size_t designed = 0;
  for (auto _ : state) {
    designed = designPuzzles(benchChainFields()[index], lifts, settings, solver).puzzles.size();
  }
  state.counters["puzzles"] = static_cast<double>(designed);
}

}  // namespace

BENCHMARK(DesignFourPairPuzzle)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 8}})
    ->ArgNames({"field", "wanted"})
    ->Unit(benchmark::kMillisecond);
