// The hot tests alone, per call, fast and plain: the group tests and the fit-and-insert step,
// over the 100 benchmark chain fields.

#include <benchmark/benchmark.h>

#include "bench_fields.h"
#include "chaingen/candidate_table.h"
#include "chaingen/tetromino.h"
#include "field/bitboard_groups.h"
#include "field/groups.h"

namespace {

// Converts each bench chain field once, outside any timed loop, so the Fast benchmarks measure
// only the test and not the Field-to-Bitboard conversion.
std::vector<Bitboard> benchBoards() {
  std::vector<Bitboard> boards;
  for (const Field& field : benchChainFields()) {
    Bitboard board;
    toBitboard(field, board);
    boards.push_back(board);
  }
  return boards;
}

void HasGroupOfFourPlain(benchmark::State& state) {
  const std::vector<Field>& fields = benchChainFields();
  std::size_t i = 0;
  // i++ % fields.size() steps through all 100 fields in turn and wraps after the last.
  // DoNotOptimize keeps the otherwise unused result from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(hasGroupOfFour(fields[i++ % fields.size()]));
}

void HasGroupOfFourFast(benchmark::State& state) {
  // benchBoards builds a fresh vector on each call, so it runs before the loop and its cost stays
  // out of the timing.
  const std::vector<Bitboard> boards = benchBoards();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hasGroupOfFour(boards[i++ % boards.size()]));
}

// Started on the bottom-left piece, as after an insertion in column 1.
void InsertionRejectedPlain(benchmark::State& state) {
  const std::vector<Field>& fields = benchChainFields();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(insertionRejected(fields[i++ % fields.size()], 1, 1));
}

void InsertionRejectedFast(benchmark::State& state) {
  const std::vector<Bitboard> boards = benchBoards();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(insertionRejected(boards[i++ % boards.size()], 1, 1));
}

void GroupIsExposedPlain(benchmark::State& state) {
  const std::vector<Field>& fields = benchChainFields();
  std::size_t i = 0;
  for (auto _ : state) {
    // The VisitGrid is made anew inside the timed loop, so its construction counts toward the
    // Plain time; the Bitboard overload takes no grid.
    VisitGrid grid;
    benchmark::DoNotOptimize(groupIsExposed(fields[i++ % fields.size()], 1, 1, grid));
  }
}

void GroupIsExposedFast(benchmark::State& state) {
  const std::vector<Bitboard> boards = benchBoards();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(groupIsExposed(boards[i++ % boards.size()], 1, 1));
}

// One candidate of the search: the fit test, and for a fit the copy and the insertion. Every
// candidate of the table in turn, on every field.
void FitAndInsertPlain(benchmark::State& state) {
  const std::vector<Field>& fields = benchChainFields();
  std::size_t i = 0;
  for (auto _ : state) {
    // One field serves CandidateCount iterations in a row, because the field advances only when i
    // passes a multiple of CandidateCount. The three lines after the index undo candidateIndex,
    // turning the index back into its column, base row and shape.
    const Field& field = fields[(i / CandidateCount) % fields.size()];
    const int index = static_cast<int>(i++ % CandidateCount);
    const int column = index / (CandidateBaseRows * ShapeCount) + 1;
    const int baseRow = index / ShapeCount % CandidateBaseRows + 1;
    const int shape = index % ShapeCount;
    // A candidate that does not fit skips the copy and the insertion, so the average time mixes
    // cheap rejections and full insertions in the proportion the fields give.
    if (!canInsertShape(field, column, baseRow, shape)) continue;
    Field grown = field;
    insertShape(grown, column, baseRow, shape, Red);
    benchmark::DoNotOptimize(grown);
  }
}

void FitAndInsertFast(benchmark::State& state) {
  const std::vector<Bitboard> boards = benchBoards();
  const CandidateTable& table = candidateTable();
  std::size_t i = 0;
  for (auto _ : state) {
    const Bitboard& board = boards[(i / CandidateCount) % boards.size()];
    const int index = static_cast<int>(i++ % CandidateCount);
    // The fit test reads only the column heights against the candidate's precomputed fit, and the
    // insertion writes into code slot 0.
    if (!placementFits(board.heights.data(), table.fits[index])) continue;
    Bitboard grown = board;
    insertPlacement(grown, table.fits[index], table.cells[index], 0);
    benchmark::DoNotOptimize(grown);
  }
}

}  // namespace

// Each Plain benchmark sits next to its Fast twin, and both run over the same fields in the same
// order.
BENCHMARK(HasGroupOfFourPlain);
BENCHMARK(HasGroupOfFourFast);
BENCHMARK(InsertionRejectedPlain);
BENCHMARK(InsertionRejectedFast);
BENCHMARK(GroupIsExposedPlain);
BENCHMARK(GroupIsExposedFast);
BENCHMARK(FitAndInsertPlain);
BENCHMARK(FitAndInsertFast);
