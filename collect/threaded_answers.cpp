/*
 * Counts the answers of many puzzles by splitting their indices into strides: helper threads take
 * strides 1 to stride - 1, the calling thread takes stride 0, and each writes only its own slots
 * of counts.
 */
#include "collect/threaded_answers.h"

#include <algorithm>
#include <thread>

#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"

namespace {

// Counts the puzzles first, first + stride, ... into their places in `counts`.
void countStride(std::span<const Puzzle> puzzles, RuleSet rules, std::size_t first,
                 std::size_t stride, std::span<std::int64_t> counts) {
  AnswerSolver solver;
  for (std::size_t i = first; i < puzzles.size(); i += stride) {
    counts[i] = solver.countPuzzleAnswers(puzzles[i], puzzleGoal(puzzles[i]), rules);
  }
}

}  // namespace

std::vector<std::int64_t> countAnswersOnThreads(std::span<const Puzzle> puzzles, RuleSet rules,
                                                unsigned threads) {
  std::vector<std::int64_t> counts(puzzles.size(), 0);
  const std::size_t stride =
      std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(puzzles.size(), 1));
  std::vector<std::thread> helpers;
  for (std::size_t first = 1; first < stride; ++first) {
    helpers.emplace_back(countStride, puzzles, rules, first, stride, std::span(counts));
  }
  countStride(puzzles, rules, 0, stride, counts);
  for (std::thread& helper : helpers) helper.join();
  return counts;
}
