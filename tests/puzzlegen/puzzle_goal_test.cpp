// A puzzle's goal: the chain its chain field fires by the game's rule, worked out from the chain
// field or from the puzzle's stored answer alike.

#include "puzzlegen/puzzle_goal.h"

#include <gtest/gtest.h>

#include <sstream>

#include "chaingen/chain_search.h"
#include "puzzlegen/puzzle_generator.h"
#include "tests/support/field_picture.h"
#include "tests/support/ojama_puzzle.h"

namespace {

TEST(PuzzleGoal, IsTheChainTheChainFieldFiresByTheGamesRule) {
  EXPECT_EQ(chainFieldGoal(ojamaChainField()), 1);
  EXPECT_EQ(puzzleGoal(ojamaPuzzle()), 1);
  EXPECT_EQ(chainFieldGoal(picture({"G.....", "RG....", "RG....", "RRG..."})), 2);
  EXPECT_EQ(chainFieldGoal(Field{}), 0);
}

TEST(PuzzleGoal, IsZeroWhenTheStoredAnswerCannotBeDropped) {
  Puzzle puzzle = ojamaPuzzle();
  puzzle.placements = {{6, 1}};  // the second piece would land right of column 6
  EXPECT_EQ(puzzleGoal(puzzle), 0);
}

TEST(PuzzleGoal, OfEveryGeneratedPuzzleIsThatOfItsChainField) {
  ChainFieldGenerator chains;
  std::ostringstream console;
  chains.console = &console;
  chains.chainCount = 3;
  chains.stepColors = {Blue, Red, Yellow};
  RandomSource random(4);
  generateChainFields(chains, random);
  ASSERT_GE(chains.results.size(), 3u);
  for (std::size_t f = 0; f < 3; ++f) {
    PuzzleGenerator generator;
    generator.sourceField = chains.results[f];
    generator.turnCount = 2;
    ASSERT_GT(generatePuzzles(generator, random), 0);
    EXPECT_EQ(chainFieldGoal(generator.sourceField), 3);
    for (const Puzzle& puzzle : generator.puzzles) EXPECT_EQ(puzzleGoal(puzzle), 3);
  }
}

}  // namespace
