// Puzzle generation for 1 to 4 pairs on a fixed chain field: the pair sequences alone against
// the plain extraction, and the whole generation (sequences, shuffle, orientations). Each run
// starts with an empty list that owns no memory, so the list's allocation is measured too; the
// "Warm" runs reuse one generator, as the app does, and so its memory.

#include <benchmark/benchmark.h>

#include <array>

#include "bench_fields.h"
#include "puzzlegen/pair_sequences.h"
#include "puzzlegen/puzzle_generator.h"
#include "random/random_source.h"
#include "tests/support/sample_fields.h"

namespace {

void runExtraction(benchmark::State& state, const Field& field) {
  const int turns = static_cast<int>(state.range(0));
  PuzzleGenerator generator;
  for (auto _ : state) {
    std::vector<Puzzle>().swap(generator.puzzles);
    extractPairsPlain(generator, field, 0, turns);
    benchmark::DoNotOptimize(generator.puzzles.data());
  }
  state.counters["puzzles"] = static_cast<double>(generator.puzzles.size());
}

void runSequences(benchmark::State& state, const Field& field) {
  const int turns = static_cast<int>(state.range(0));
  std::vector<LiftedPair> sequences;
  for (auto _ : state) {
    std::vector<LiftedPair>().swap(sequences);
    benchmark::DoNotOptimize(findPairSequences(field, turns, sequences));
    benchmark::DoNotOptimize(sequences.data());
  }
  state.counters["puzzles"] = static_cast<double>(sequences.size() / state.range(0));
}

void FindPairSequences(benchmark::State& state) {
  runSequences(state, benchChainFields().front());
}
void ExtractPairsPlain(benchmark::State& state) {
  runExtraction(state, benchChainFields().front());
}
void FindPairSequencesFullField(benchmark::State& state) {
  runSequences(state, fullField());
}
void ExtractPairsFullFieldPlain(benchmark::State& state) {
  runExtraction(state, fullField());
}

void runGeneration(benchmark::State& state,
                   std::int32_t (*generate)(PuzzleGenerator&, RandomSource&), const Field& field,
                   bool warm = false) {
  PuzzleGenerator generator;
  generator.sourceField = field;
  generator.turnCount = static_cast<std::int32_t>(state.range(0));
  RandomSource random(1);
  for (auto _ : state) {
    if (!warm) {
      std::vector<Puzzle>().swap(generator.puzzles);
      std::vector<LiftedPair>().swap(generator.sequences);
      std::vector<std::uint32_t>().swap(generator.order);
    }
    benchmark::DoNotOptimize(generate(generator, random));
  }
  state.counters["puzzles"] = static_cast<double>(generator.puzzles.size());
}

void GeneratePuzzles(benchmark::State& state) {
  runGeneration(state, generatePuzzles, benchChainFields().front());
}
void GeneratePuzzlesPlain(benchmark::State& state) {
  runGeneration(state, generatePuzzlesPlain, benchChainFields().front());
}
void GeneratePuzzlesFullField(benchmark::State& state) {
  runGeneration(state, generatePuzzles, fullField());
}
void GeneratePuzzlesWarm(benchmark::State& state) {
  runGeneration(state, generatePuzzles, benchChainFields().front(), true);
}
void GeneratePuzzlesFullFieldWarm(benchmark::State& state) {
  runGeneration(state, generatePuzzles, fullField(), true);
}
void GeneratePuzzlesFullFieldPlain(benchmark::State& state) {
  runGeneration(state, generatePuzzlesPlain, fullField());
}

// The least any generation of 14,641 puzzles of 4 pairs into a fresh list costs: the list
// allocated and every puzzle written into it (two inline sequences and the field), nothing else.
void PuzzleAllocationFloor(benchmark::State& state) {
  const Field field = fullField();
  const std::array<PairPlacement, 4> placements{};
  const std::array<PairColors, 4> colors{};
  for (auto _ : state) {
    std::vector<Puzzle> puzzles;
    puzzles.reserve(14641);
    for (int k = 0; k < 14641; ++k)
      puzzles.push_back(
          {{placements.begin(), placements.end()}, field, {colors.begin(), colors.end()}});
    benchmark::DoNotOptimize(puzzles.data());
  }
}

}  // namespace

BENCHMARK(FindPairSequences)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtractPairsPlain)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindPairSequencesFullField)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(ExtractPairsFullFieldPlain)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzles)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzlesPlain)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzlesFullField)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzlesWarm)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzlesFullFieldWarm)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);
BENCHMARK(GeneratePuzzlesFullFieldPlain)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK(PuzzleAllocationFloor)->Unit(benchmark::kMicrosecond);
