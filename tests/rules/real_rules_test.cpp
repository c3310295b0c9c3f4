// The real rules: which placements a pair can be moved to from column 3, and the lost game.

#include "rules/real_rules.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// A field whose columns have these heights, filled so that nothing connects.
Field columnsOfHeights(const std::array<int, FieldColumns>& heights) {
  // Colours alternate with the parity of column plus row, so any two cells side by side or one
  // above the other differ and no group can form: (1, 1) is Green, while (1, 2) and (2, 1) are
  // Blue.
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= heights[column - 1]; ++row) {
      field.at(column, row) = (column + row) % 2 == 0 ? Green : Blue;
    }
  }
  return field;
}

struct ReachCase {
  const char* name;
  std::array<int, FieldColumns> heights;
  // The span of columns reachable from column 3, first to last; {1, 0}, with first past last, is
  // the empty span.
  ColumnSpan reachable;
  std::vector<PairPlacement> reached;
  std::vector<PairPlacement> blocked;
};

// Names the case in test listings, so that they stay readable and stable.
void PrintTo(const ReachCase& c, std::ostream* out) {
  *out << c.name;
}

class Reachable : public testing::TestWithParam<ReachCase> {};

TEST_P(Reachable, NeedsEveryColumnFromColumnThreeBelowTwelve) {
  const Field field = columnsOfHeights(GetParam().heights);
  EXPECT_EQ(reachableColumns(field), GetParam().reachable);
  for (const PairPlacement placement : GetParam().reached) {
    EXPECT_TRUE(placementReachable(field, placement))
        << placement.column << ":" << placement.rotation;
  }
  for (const PairPlacement placement : GetParam().blocked) {
    EXPECT_FALSE(placementReachable(field, placement))
        << placement.column << ":" << placement.rotation;
  }
}

// Height 11 lets pairs through and 12 blocks. A blocked entry column 3 blocks everything, a tall
// column 2 cuts off columns 1 and 2, a tall column 5 cuts off 5 and 6, and a full column 1 cuts
// off only itself. The blocked lists show that rotation 1 reaches into the column to the right
// ({4, 1} with column 5 tall) and rotation 3 into the column to the left ({3, 3} with column 2
// tall).
INSTANTIATE_TEST_SUITE_P(
    Fields, Reachable,
    testing::Values(
        ReachCase{"EmptyField", {0, 0, 0, 0, 0, 0}, {1, 6}, {{1, 1}, {6, 3}, {3, 2}}, {}},
        ReachCase{"ElevenLetsThrough", {11, 11, 11, 11, 11, 11}, {1, 6}, {{1, 0}, {6, 0}}, {}},
        ReachCase{"TwelveInColumnTwoBlocksTheLeft",
                  {0, 12, 0, 0, 0, 0},
                  {3, 6},
                  {{3, 0}, {3, 1}, {6, 0}},
                  {{1, 0}, {2, 0}, {2, 1}, {3, 3}}},
        ReachCase{"TwelveInColumnFiveBlocksSix",
                  {0, 0, 0, 0, 12, 0},
                  {1, 4},
                  {{4, 3}, {1, 1}},
                  {{4, 1}, {5, 3}, {6, 0}}},
        ReachCase{"FullColumnOneBlocksOnlyItself",
                  {13, 0, 0, 0, 0, 0},
                  {2, 6},
                  {{2, 0}, {2, 1}},
                  {{1, 0}, {2, 3}}},
        ReachCase{"BlockedEntryColumnBlocksAll",
                  {0, 0, 12, 0, 0, 0},
                  {1, 0},
                  {},
                  {{3, 0}, {4, 0}, {1, 0}, {2, 1}}}),
    CaseName());

// Only column 3 counts: with column 3 at 11, heights of 12 and 13 in every other column are not a
// loss.
TEST(GameIsLost, OnlyWhenColumnThreeRowTwelveHoldsAPiece) {
  EXPECT_FALSE(gameIsLost(columnsOfHeights({0, 0, 11, 0, 0, 0})));
  EXPECT_TRUE(gameIsLost(columnsOfHeights({0, 0, 12, 0, 0, 0})));
  EXPECT_TRUE(gameIsLost(columnsOfHeights({0, 0, 13, 0, 0, 0})));
  EXPECT_FALSE(gameIsLost(columnsOfHeights({12, 12, 11, 13, 13, 13})));
}

}  // namespace
