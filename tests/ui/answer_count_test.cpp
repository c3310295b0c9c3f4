// The answer count the window shows for a puzzle: its answers for the goal its chain field fires
// by the game's rule, as the command line counts them.

#include "ui/answer_count.h"

#include <gtest/gtest.h>

#include "puzzlegen/puzzle.h"
#include "solver/answers.h"
#include "tests/support/field_picture.h"
#include "tests/support/ojama_puzzle.h"

namespace {

// ojamaPuzzle fires one step by the game's rule; grouped like a colour, its ojama would let the
// greens fire a second step, and no answer would be counted for that goal.
TEST(CountShownAnswers, CountsForTheChainTheGamesRuleFires) {
  AnswerSolver solver;
  // The red pair on column 4 or 5 upright, on 4-5 or 5-6 lying, or on column 6 upright.
  EXPECT_EQ(countShownAnswers(solver, ojamaPuzzle(), RuleSet{}), 5);
  EXPECT_EQ(countShownAnswers(solver, ojamaPuzzle(), RuleSet{}),
            solver.countPuzzleAnswers(ojamaPuzzle(), 1));
}

TEST(CountShownAnswers, IsZeroForAPuzzleWithoutPairs) {
  AnswerSolver solver;
  Puzzle puzzle;
  puzzle.field = ojamaPuzzle().field;
  EXPECT_EQ(countShownAnswers(solver, puzzle, RuleSet{}), 0);
}

}  // namespace
