// The answer count the window shows for a puzzle: its answers for the goal its chain field fires
// by the game's rule, as the command line counts them.

#include "ui/answer_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "puzzlegen/puzzle.h"
#include "solver/answers.h"
#include "solver/effort.h"
#include "tests/support/case_names.h"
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

// A puzzle of the user's own (edited or pasted) shows its grade beside its count when it has
// exactly one answer under the rules its record says, and no grade with more.
struct OwnPuzzle {
  const char* name;
  std::vector<std::string_view> field;
  std::vector<PairColors> colors;         // in lifting order, as stored
  std::vector<PairPlacement> placements;  // likewise
  bool realRules;
  Source source;
  std::int64_t answers;
};

class GradeBesideTheCount : public WidgetTest, public testing::WithParamInterface<OwnPuzzle> {};

TEST_P(GradeBesideTheCount, ShowsTheSolversGradeOnlyForOneAnswer) {
  const OwnPuzzle& c = GetParam();
  Puzzle puzzle;
  puzzle.field = picture(c.field);
  puzzle.colors = {c.colors.begin(), c.colors.end()};
  puzzle.placements = {c.placements.begin(), c.placements.end()};
  UiState& ui = appState().ui;
  showOwnPuzzle(ui, puzzle, puzzleGoal(puzzle), c.realRules, c.source);
  frame();
  ASSERT_EQ(ui.display.puzzle.answers, c.answers);
  // The stars the engine's own figure gives, worked out apart from the window.
  const int stars = puzzleGrade(puzzle, RuleSet{c.realRules}).value_or(0);
  EXPECT_EQ(stars > 0, c.answers == 1);
  EXPECT_EQ(gradeLabelDrawn(), gradeLabelOf(stars));
  const std::vector<Label> labels = labelsDrawn();
  for (const Label& label : labels) {
    if (!label.text.starts_with("難易度")) continue;
    EXPECT_TRUE(label.x >= 0 && label.y >= 0 && label.x + label.width <= 640 &&
                label.y + label.height <= 480)
        << "leaves the window";
    for (const Label& other : labels) {
      if (&other == &label) continue;
      EXPECT_FALSE(label.overlaps(other)) << other.text;
    }
  }
}

// Reds over yellows in column 1 and a red corner at the right: the red-green pair fires only
// when its red lands in column 2 (figure 5.5, grade 1).
const std::vector<std::string_view> redsOverYellows = {
    "Y.....", "R.....", "R.....", "R.....", "Y.....", "YB...R", "YG..RR",
};

INSTANTIATE_TEST_SUITE_P(
    Puzzles, GradeBesideTheCount,
    testing::Values(
        OwnPuzzle{
            "OneAnswerPasted", redsOverYellows, {{Red, Green}}, {{2, 0}}, false, Source::Pasted, 1},
        OwnPuzzle{"OneAnswerEditedUnderTheRealRules",
                  redsOverYellows,
                  {{Red, Green}},
                  {{2, 0}},
                  true,
                  Source::Edited,
                  1},
        OwnPuzzle{"SeventyOneAnswersEdited",
                  {},
                  {{Red, Red}, {Red, Red}},
                  {{1, 0}, {1, 0}},
                  false,
                  Source::Edited,
                  71}),
    CaseName());

}  // namespace
