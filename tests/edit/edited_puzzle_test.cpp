// The edited puzzle: 1 to 4 pairs, a goal between 1 and what its pieces allow, pairs painted
// with colours only, and the way to and from the program's puzzles.

#include "edit/edited_puzzle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "puzzlegen/puzzle_goal.h"
#include "tests/support/field_picture.h"

namespace {

TEST(EditedPairs, AreAddedUpToFourAndRemovedDownToOne) {
  EditedPuzzle edited;
  ASSERT_EQ(edited.pairs.size(), 1u);
  for (int expected = 2; expected <= 4; ++expected) {
    EXPECT_TRUE(addPair(edited));
    EXPECT_EQ(static_cast<int>(edited.pairs.size()), expected);
  }
  EXPECT_FALSE(addPair(edited)) << "a fifth pair";
  EXPECT_EQ(edited.pairs.size(), 4u);
  EXPECT_EQ(edited.pairs.back(), (PairColors{Red, Red})) << "a new pair is red";
  for (int expected = 3; expected >= 1; --expected) {
    EXPECT_TRUE(removePair(edited));
    EXPECT_EQ(static_cast<int>(edited.pairs.size()), expected);
  }
  EXPECT_FALSE(removePair(edited)) << "the last pair stays";
  EXPECT_EQ(edited.pairs.size(), 1u);
}

TEST(EditedPairs, RemovingTheLastPairTakesAwayThatPairOnly) {
  EditedPuzzle edited;
  edited.pairs = {{Red, Green}, {Blue, Yellow}};
  ASSERT_TRUE(removePair(edited));
  ASSERT_EQ(edited.pairs.size(), 1u);
  EXPECT_EQ(edited.pairs[0], (PairColors{Red, Green}));
}

struct HighestGoalCase {
  const char* name;
  std::vector<std::string_view> rows;  // the start field, top row first
  int pairs;
  int highest;
};

void PrintTo(const HighestGoalCase& goal, std::ostream* out) {
  *out << goal.name;
}

class HighestGoalTest : public testing::TestWithParam<HighestGoalCase> {};

// The goal runs from 1 to the coloured pieces of the start field and the pairs, four to a
// chain; ojama count for nothing.
TEST_P(HighestGoalTest, StaysBetweenOneAndWhatThePiecesAllow) {
  EditedPuzzle edited;
  edited.start = picture(GetParam().rows);
  edited.pairs.assign(static_cast<std::size_t>(GetParam().pairs), PairColors{Red, Red});
  EXPECT_FALSE(lowerGoal(edited)) << "no goal below 1";
  EXPECT_EQ(edited.goal, 1);
  EXPECT_EQ(highestEditedGoal(edited), GetParam().highest);
  while (raiseGoal(edited)) {
  }
  EXPECT_EQ(edited.goal, GetParam().highest);
  if (GetParam().highest > 1) {
    EXPECT_TRUE(lowerGoal(edited));
    EXPECT_EQ(edited.goal, GetParam().highest - 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighestGoalTest,
    testing::Values(HighestGoalCase{"OnePairAlone", {"......"}, 1, 1},
                    // 17 pieces and a pair: 19 pieces allow four chains, not twenty-one.
                    HighestGoalCase{"NineteenPieces", {"RGBYRG", "GBYRGB", "RGBYR."}, 1, 4},
                    HighestGoalCase{"OjamaCountForNothing", {"OOOOOO", "OOOOOO"}, 2, 1},
                    HighestGoalCase{"FourPairsOnEightPieces", {"RRGGBB", "YY...."}, 4, 4}),
    [](const testing::TestParamInfo<HighestGoalCase>& info) {
      return std::string(info.param.name);
    });

TEST(EditedGoal, ComesDownWhenAPairIsRemoved) {
  EditedPuzzle edited;
  edited.start = picture({"RGBYRG", "GBYRGB"});
  ASSERT_TRUE(addPair(edited));
  while (raiseGoal(edited)) {
  }
  ASSERT_EQ(edited.goal, 4);  // 12 pieces and two pairs
  ASSERT_TRUE(removePair(edited));
  EXPECT_EQ(edited.goal, 3);
}

TEST(EditedPairPieces, TakeColoursOnlyAndCycleThroughThem) {
  EditedPuzzle edited;
  edited.pairs = {{Red, Red}, {Red, Red}};
  EXPECT_TRUE(paintPairPiece(edited, 1, 1, Blue));
  EXPECT_EQ(edited.pairs[1], (PairColors{Red, Blue}));
  EXPECT_TRUE(paintPairPiece(edited, 0, 0, Yellow));
  EXPECT_EQ(edited.pairs[0], (PairColors{Yellow, Red}));
  EXPECT_FALSE(paintPairPiece(edited, 0, 0, Yellow)) << "the same colour";
  EXPECT_FALSE(paintPairPiece(edited, 0, 1, Ojama)) << "pairs hold no ojama";
  EXPECT_FALSE(paintPairPiece(edited, 0, 1, Empty));
  EXPECT_FALSE(paintPairPiece(edited, 2, 0, Green)) << "no third pair";
  EXPECT_FALSE(paintPairPiece(edited, 0, 2, Green)) << "a pair has two pieces";
  EXPECT_EQ(edited.pairs[0], (PairColors{Yellow, Red}));
  EXPECT_EQ(nextPairColor(Red), Green);
  EXPECT_EQ(nextPairColor(Green), Blue);
  EXPECT_EQ(nextPairColor(Blue), Yellow);
  EXPECT_EQ(nextPairColor(Yellow), Red);
}

// A 2-chain field (four reds, then four greens) with two upright pairs lifted: green-green off
// column 2, played first, and red-green off column 1, played last.
Puzzle liftedPuzzle() {
  Puzzle puzzle;
  puzzle.field = picture({"R.....", "RRG..."});
  // Lifting order: entry 0 is played last.
  puzzle.colors = {{Red, Green}, {Green, Green}};
  puzzle.placements = {{1, 2}, {2, 2}};
  return puzzle;
}

TEST(EditedPuzzleOf, TakesFieldPairsInPlayOrderAndTheGoalOfTheStoredAnswer) {
  const Puzzle puzzle = liftedPuzzle();
  ASSERT_EQ(puzzleGoal(puzzle), 2);
  const EditedPuzzle edited = editedPuzzleOf(puzzle);
  EXPECT_TRUE(sameField(puzzle.field, edited.start));
  ASSERT_EQ(edited.pairs.size(), 2u);
  EXPECT_EQ(edited.pairs[0], (PairColors{Green, Green})) << "the first pair dropped";
  EXPECT_EQ(edited.pairs[1], (PairColors{Red, Green}));
  EXPECT_EQ(edited.goal, 2);
}

TEST(EditedPuzzleOf, NoPuzzleGivesAnEmptyFieldWithOneRedPair) {
  const EditedPuzzle edited = editedPuzzleOf(Puzzle{});
  EXPECT_TRUE(sameField(Field{}, edited.start));
  ASSERT_EQ(edited.pairs.size(), 1u);
  EXPECT_EQ(edited.pairs[0], (PairColors{Red, Red}));
  EXPECT_EQ(edited.goal, 1);
}

TEST(PuzzleOfEdited, StoresPairsAndAnswerInLiftingOrder) {
  const Puzzle original = liftedPuzzle();
  const EditedPuzzle edited = editedPuzzleOf(original);
  const Puzzle back = puzzleOfEdited(edited, {{2, 2}, {1, 2}});
  EXPECT_EQ(back, original);
  EXPECT_EQ(editedPuzzleOf(back), edited);
}

// Without an answer no placement is made up: the puzzle has no stored answer, and so no chain
// field it builds nor goal read from one.
TEST(PuzzleOfEdited, WithoutAnAnswerHasNoStoredAnswer) {
  EditedPuzzle edited;
  edited.pairs = {{Red, Green}, {Blue, Yellow}, {Green, Green}};
  const Puzzle puzzle = puzzleOfEdited(edited, {});
  ASSERT_EQ(puzzle.pairCount(), 3);
  EXPECT_TRUE(puzzle.placements.empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(puzzle.pairToPlay(i), edited.pairs[static_cast<size_t>(i)]);
  EXPECT_FALSE(answeredChainField(puzzle).has_value());
  EXPECT_EQ(puzzleGoal(puzzle), 0);
}

}  // namespace
