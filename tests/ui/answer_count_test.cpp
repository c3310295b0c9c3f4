// The answer count the window shows for a puzzle: its answers for the goal its chain field fires
// by the game's rule, as the command line counts them.

#include "ui/answer_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "puzzlegen/puzzle.h"
#include "solver/answers.h"
#include "tests/support/field_picture.h"
#include "tests/support/ojama_puzzle.h"
#include "tests/ui/ui_test_support.h"
#include "ui/ui_state.h"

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

// A count of two digits or more still ends left of the puzzle field and covers no other label.
class AnswerCountLabel : public WidgetTest {};

TEST_F(AnswerCountLabel, EndsLeftOfThePuzzleFieldHoweverLong) {
  // Two red pairs lifted off four reds in column 1: 71 ways to make the group again.
  Puzzle puzzle;
  puzzle.colors = {PairColors{Red, Red}, PairColors{Red, Red}};
  puzzle.placements = {PairPlacement{1, 0}, PairPlacement{1, 0}};
  UiState& ui = appState().ui;
  ui.puzzles.replace({puzzle});
  ASSERT_TRUE(showPuzzleAt(ui, PuzzleList::Made, 0));
  refreshAnswerCount(ui);
  ASSERT_EQ(ui.display.puzzle.answers, 71);
  const std::vector<Label> labels = labelsDrawn();
  const auto count = std::find_if(labels.begin(), labels.end(),
                                  [](const Label& label) { return label.text == "答え 71通り"; });
  ASSERT_NE(count, labels.end());
  EXPECT_LT(count->x + count->width, 480) << "runs into the puzzle field at x 480";
  for (const Label& other : labels) {
    if (&other == &*count) continue;
    EXPECT_FALSE(count->overlaps(other)) << other.text;
  }
}

}  // namespace
