// The solver: one 4-pair puzzle, fast and plain, and every puzzle of one chain field.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_fields.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "solver/answers.h"

namespace {

constexpr int ChainSteps = 4;  // the bench chain fields fire 4 steps

// The puzzles of one bench chain field, made with a fixed seed.
std::vector<Puzzle> puzzlesOf(std::size_t fieldIndex, int turns) {
  PuzzleGenerator generator;
  generator.sourceField = benchChainFields()[fieldIndex];
  generator.turnCount = turns;
  RandomSource random(1);
  generatePuzzles(generator, random);
  return generator.puzzles;
}

std::vector<PairColors> inPlayOrder(const Puzzle& puzzle) {
  std::vector<PairColors> pairs;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) pairs.push_back(puzzle.pairToPlay(i));
  return pairs;
}

// One 4-pair puzzle, counted on a reused solver (argument: the chain field's index).
void SolveFourPairPuzzle(benchmark::State& state) {
  const Puzzle puzzle = puzzlesOf(static_cast<std::size_t>(state.range(0)), 4).front();
  AnswerSolver solver;
  std::int64_t answers = 0;
  for (auto _ : state) {
    answers = solver.countPuzzleAnswers(puzzle, ChainSteps);
    benchmark::DoNotOptimize(answers);
  }
  state.counters["answers"] = static_cast<double>(answers);
}
BENCHMARK(SolveFourPairPuzzle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same puzzle listed by the brute-force twin.
void SolveFourPairPuzzlePlain(benchmark::State& state) {
  const Puzzle puzzle = puzzlesOf(static_cast<std::size_t>(state.range(0)), 4).front();
  const std::vector<PairColors> pairs = inPlayOrder(puzzle);
  for (auto _ : state) {
    benchmark::DoNotOptimize(findAnswersPlain(puzzle.field, pairs, ChainSteps));
  }
}
BENCHMARK(SolveFourPairPuzzlePlain)->Arg(0)->Unit(benchmark::kMillisecond);

// Every puzzle of one chain field counted, as the window does for the puzzle list (argument:
// pairs per puzzle).
void CountAllPuzzlesOfAChainField(benchmark::State& state) {
  const std::vector<Puzzle> puzzles = puzzlesOf(0, static_cast<int>(state.range(0)));
  AnswerSolver solver;
  for (auto _ : state) {
    std::int64_t total = 0;
    for (const Puzzle& puzzle : puzzles) total += solver.countPuzzleAnswers(puzzle, ChainSteps);
    benchmark::DoNotOptimize(total);
  }
  state.counters["puzzles"] = static_cast<double>(puzzles.size());
}
BENCHMARK(CountAllPuzzlesOfAChainField)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

}  // namespace
