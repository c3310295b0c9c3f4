// The live status of an edited puzzle: its answer count, none, a start field that already holds
// a group of four, or pieces that do not add up to the goal; real rules count under the real
// rules.

#include "edit/puzzle_status.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

struct StatusCase {
  const char* name;
  std::vector<std::string_view> start;
  std::vector<PairColors> pairs;
  int goal;
  PuzzleStatusKind kind;
  std::int64_t count;
  int linkGoal;
};

void PrintTo(const StatusCase& setting, std::ostream* out) {
  *out << setting.name;
}

class EditedPuzzleStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(EditedPuzzleStatus, SaysWhatTheMakerNeedsToKnow) {
  const StatusCase& setting = GetParam();
  const EditedPuzzle edited{picture(setting.start), setting.pairs, setting.goal};
  AnswerSolver solver;
  const PuzzleStatus status = puzzleStatus(solver, edited, {});
  EXPECT_EQ(status.kind, setting.kind);
  EXPECT_EQ(status.count, setting.count);
  EXPECT_EQ(status.linkGoal, setting.linkGoal);
  EXPECT_EQ(status.count, countAnswers(edited.start, edited.pairs, edited.goal));
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, EditedPuzzleStatus,
    testing::Values(
        // Two reds in column 1: a red pair upright in column 1 or 2, or flat from column 1 or 2
        // (from column 1 its pieces land in column 1, row 3 and column 2, row 1).
        StatusCase{"TwoRedsAndARedPair",
                   {"R.....", "R....."},
                   {{Red, Red}},
                   1,
                   PuzzleStatusKind::Answers,
                   4,
                   1},
        StatusCase{"NoAnswerWithTheWrongColour",
                   {"R.....", "R....."},
                   {{Green, Green}},
                   1,
                   PuzzleStatusKind::NoAnswer,
                   0,
                   1},
        StatusCase{"StartFieldHoldsAGroupOfFour",
                   {"R.....", "RRR..."},
                   {{Green, Green}},
                   1,
                   PuzzleStatusKind::StartHoldsGroup,
                   11,
                   1},
        StatusCase{"GoalLongerThanThePiecesMake",
                   {"R.....", "R....."},
                   {{Red, Red}},
                   2,
                   PuzzleStatusKind::PiecesOffGoal,
                   0,
                   1},
        StatusCase{"ExtraPiecesAskForALongerLink",
                   {"B.....", "BR....", "RRB..."},
                   {{Red, Red}},
                   1,
                   PuzzleStatusKind::PiecesOffGoal,
                   5,
                   2}),
    CaseName{});

TEST(EditedPuzzleStatusRules, RealRulesCountOnlyReachablePlacements) {
  // Column 2 twelve high: under the real rules no pair gets past it to the reds of column 1.
  const EditedPuzzle edited{picture({".Y....", ".B....", ".Y....", ".B....", ".Y....", ".B....",
                                     ".Y....", ".B....", ".Y....", ".B....", "RY....", "RB...."}),
                            {{Red, Red}},
                            1};
  AnswerSolver solver;
  const PuzzleStatus today = puzzleStatus(solver, edited, {});
  const PuzzleStatus real = puzzleStatus(solver, edited, RuleSet{true});
  EXPECT_GT(today.count, 0);
  EXPECT_EQ(real.count, 0);
  EXPECT_EQ(real.count, countAnswers(edited.start, edited.pairs, edited.goal, RuleSet{true}));
}

}  // namespace
