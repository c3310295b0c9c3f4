// Collecting designed puzzles: the same list on any number of threads, the random source left
// where a plain collection leaves it, one answer each, and no start field twice.

#include "collect/designed_puzzles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "puzzlegen/puzzle_goal.h"
#include "solver/answers.h"
#include "tests/support/step_colors.h"

namespace {

// One designed collection's puzzles and the random source's next draw after it.
struct DesignedCollection {
  std::vector<CollectedPuzzle> puzzles;
  int nextDraw = 0;
};

// Every run uses the colours RG, one turn and seed 4; with designed false the plain collectPuzzles
// runs on the same settings, for comparing draws.
DesignedCollection collectDesigned(unsigned threads, bool designed = true) {
  ChainFieldGenerator search;
  std::ostringstream console;
  search.console = &console;
  setStepColors(search, "RG");
  CollectSettings settings;
  settings.turns = 1;
  settings.threads = threads;
  RandomSource random(4);
  DesignedCollection result;
  result.puzzles = designed ? collectDesignedPuzzles(search, settings, random)
                            : collectPuzzles(search, settings, random);
  result.nextDraw = random.draw15();
  return result;
}

TEST(DesignedCollection, SameOnAnyNumberOfThreadsAndDrawsAsACollection) {
  const DesignedCollection one = collectDesigned(1);
  ASSERT_GT(one.puzzles.size(), 10u);
  for (unsigned threads : {2u, 3u}) {
    const DesignedCollection several = collectDesigned(threads);
    ASSERT_EQ(several.puzzles.size(), one.puzzles.size()) << threads << " threads";
    for (std::size_t i = 0; i < one.puzzles.size(); ++i) {
      EXPECT_EQ(several.puzzles[i].puzzle, one.puzzles[i].puzzle) << i;
      // The extra pieces must match as well as the puzzle.
      EXPECT_EQ(several.puzzles[i].extraPieces, one.puzzles[i].extraPieces) << i;
    }
  }
  // The designed collection must leave the random source where the plain collection leaves it.
  EXPECT_EQ(one.nextDraw, collectDesigned(1, false).nextDraw) << "the designer draws nothing";
}

TEST(DesignedCollection, EveryPuzzleHasOneAnswerItsOwnStartFieldAndNoNearTwin) {
  const DesignedCollection collected = collectDesigned(2);
  AnswerSolver solver;
  int withExtraPieces = 0;
  for (std::size_t i = 0; i < collected.puzzles.size(); ++i) {
    const CollectedPuzzle& found = collected.puzzles[i];
    // The goal comes from the chain field: the puzzle must have exactly one answer at it, and
    // puzzleGoal must give the same goal.
    const int goal = chainFieldGoal(found.chainField);
    EXPECT_EQ(found.answers, 1);
    EXPECT_EQ(solver.countPuzzleAnswers(found.puzzle, goal), 1) << i;
    EXPECT_EQ(puzzleGoal(found.puzzle), goal) << i;
    // A puzzle carries no more than three extra pieces.
    EXPECT_LE(found.extraPieces, 3);
    withExtraPieces += found.extraPieces > 0 ? 1 : 0;
    for (std::size_t j = 0; j < i; ++j) {
      const Puzzle& earlier = collected.puzzles[j].puzzle;
      EXPECT_NE(earlier.field, found.puzzle.field) << j << " and " << i;
      // No near twin: the same pairs (either way round) on start fields 1 or 2 cells apart.
      int differing = 0;
      // Counts cells that differ position by position: fields differing only at two cells give 2,
      // which with the same pairs makes near twins.
      for (std::size_t cell = 0; cell < earlier.field.cells.size(); ++cell)
        differing += earlier.field.cells[cell] != found.puzzle.field.cells[cell] ? 1 : 0;
      // Pairs are matched index by index, each either way round, so RG matches GR; lists of
      // different lengths never count as the same.
      bool samePairs = earlier.colors.size() == found.puzzle.colors.size();
      for (std::size_t k = 0; samePairs && k < earlier.colors.size(); ++k) {
        const PairColors a = earlier.colors[k];
        const PairColors b = found.puzzle.colors[k];
        samePairs = (a.color1 == b.color1 && a.color2 == b.color2) ||
                    (a.color1 == b.color2 && a.color2 == b.color1);
      }
      EXPECT_FALSE(samePairs && differing <= 2) << "near twins: " << j << " and " << i;
    }
  }
  // At least one puzzle must carry extra pieces, so that case is checked too.
  EXPECT_GT(withExtraPieces, 0);
}

}  // namespace
