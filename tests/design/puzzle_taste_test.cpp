// The designer's taste, piece by piece: towers, near twins, and what the answer's chain does on a
// start field with extra pieces.

#include "design/puzzle_taste.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "field/column_towers.h"
#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

struct TowerCase {
  const char* name;
  std::vector<std::string_view> rows;
  bool tower;
};

void PrintTo(const TowerCase& c, std::ostream* out) {
  *out << c.name;
}

class Towers : public testing::TestWithParam<TowerCase> {};

TEST_P(Towers, AColumnSixRowsAboveEachNeighbour) {
  EXPECT_EQ(hasTowerColumn(picture(GetParam().rows)), GetParam().tower);
}

// Columns 1 to 6; the rows are only what the heights need.
INSTANTIATE_TEST_SUITE_P(
    Fields, Towers,
    testing::Values(
        TowerCase{"MiddleSixAboveBoth",
                  {"..R...", "..G...", "..B...", "..Y...", "..R...", "..G...", ".BRY.."},
                  true},
        TowerCase{"MiddleFiveAboveOne",
                  {"..R...", "..G...", "..B...", "..Y...", "..R...", "..GG..", ".BRY.."},
                  false},
        TowerCase{"WallColumnSixAboveItsOneNeighbour",
                  {"R.....", "G.....", "B.....", "Y.....", "R.....", "G.....", "B....."},
                  true},
        TowerCase{"WallColumnFiveAbove",
                  {"R.....", "G.....", "B.....", "Y.....", "R.....", "GB....", "BR...."},
                  false},
        TowerCase{"TwoTallColumnsSideBySide",
                  {"RG....", "GB....", "BY....", "YR....", "RG....", "GB....", "BY...."},
                  false},
        TowerCase{"FlatField", {"RGBYRG", "GBYRGB"}, false}),
    CaseName());

Puzzle puzzleOf(const std::vector<std::string_view>& rows, std::vector<PairColors> pairs) {
  Puzzle puzzle;
  puzzle.field = picture(rows);
  puzzle.colors = PairSequence<PairColors>(pairs.begin(), pairs.end());
  puzzle.placements = PairSequence<PairPlacement>(pairs.size());
  return puzzle;
}

struct TwinCase {
  const char* name;
  std::vector<std::string_view> other;
  std::vector<PairColors> otherPairs;
  bool twins;
};

void PrintTo(const TwinCase& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<std::string_view> base = {"R.....", "GB....", "RBY..."};
const std::vector<PairColors> basePairs = {{Red, Green}, {Blue, Blue}};

class NearTwins : public testing::TestWithParam<TwinCase> {};

TEST_P(NearTwins, SamePairsAndAtMostTwoCellsApart) {
  const TwinCase& c = GetParam();
  const Puzzle first = puzzleOf(base, basePairs);
  const Puzzle second = puzzleOf(c.other, c.otherPairs);
  EXPECT_EQ(nearTwins(first, second), c.twins);
  EXPECT_EQ(nearTwins(second, first), c.twins);
}

INSTANTIATE_TEST_SUITE_P(
    Puzzles, NearTwins,
    testing::Values(
        TwinCase{"OneCellMore", {"R.....", "GB....", "RBYR.."}, basePairs, true},
        TwinCase{"TwoCellsOtherwise", {"Y.....", "GB....", "RBYG.."}, basePairs, true},
        TwinCase{"ThreeCellsApart", {"Y.....", "GG....", "RBYG.."}, basePairs, false},
        TwinCase{
            "PairTurnedRound", {"R.....", "GB....", "RBYR.."}, {{Green, Red}, {Blue, Blue}}, true},
        TwinCase{
            "OtherPairs", {"R.....", "GB....", "RBYR.."}, {{Red, Yellow}, {Blue, Blue}}, false},
        TwinCase{"PairsInOtherOrder",
                 {"R.....", "GB....", "RBYR.."},
                 {{Blue, Blue}, {Red, Green}},
                 false}),
    CaseName());

// A two-step chain field: reds, then the blues the red column's blue falls onto. The puzzle
// lifts the red pair off column 2 (lifting order is the reverse of play; one pair here).
const std::vector<std::string_view> redThenBlue = {"B.....", "RR....", "RR....", "BBB..."};

Puzzle redPairLifted(const std::vector<std::string_view>& start) {
  Puzzle puzzle;
  puzzle.field = picture(start);
  puzzle.colors = {PairColors{Red, Red}};
  puzzle.placements = {PairPlacement{2, 0}};
  return puzzle;
}

struct ChainCase {
  const char* name;
  std::vector<std::string_view> start;
  bool inOrder;
  int piecesLeft;
};

void PrintTo(const ChainCase& c, std::ostream* out) {
  *out << c.name;
}

class AnswerChain : public testing::TestWithParam<ChainCase> {};

TEST_P(AnswerChain, OrderAndPiecesLeftAfterTheChain) {
  const ChainCase& c = GetParam();
  const AnswerChainTaste taste = answerChainTaste(picture(redThenBlue), redPairLifted(c.start));
  EXPECT_EQ(taste.inOrder, c.inOrder);
  EXPECT_EQ(taste.piecesLeft, c.piecesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    StartFields, AnswerChain,
    testing::Values(
        // The lift as it is rebuilds the chain field: nothing left.
        ChainCase{"AsLifted", {"B.....", "R.....", "R.....", "BBB..."}, true, 0},
        // An extra red beside the reds vanishes with them.
        ChainCase{"ExtraPieceTakenAway", {"B.....", "R.....", "RR....", "BBB..."}, true, 0},
        // An extra yellow on the right stays.
        ChainCase{"ExtraPieceLeft", {"B.....", "R.....", "R.....", "BBBY.."}, true, 1},
        // A fourth blue on the bottom row vanishes with the reds, in one step; the blue that
        // falls is left alone.
        ChainCase{"ColoursInAnotherOrder", {"B.....", "R.....", "R.....", "BBBB.."}, false, 1}),
    CaseName());

}  // namespace
