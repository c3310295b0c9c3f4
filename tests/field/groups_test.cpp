/*
 * Tests of the plain group rules on a Field. countGroup counts a same-coloured group through
 * orthogonal neighbours in rows 1 to 12 and marks what it counted in a VisitGrid. The other checks
 * build on group counts: whether any group of four exists, whether an inserted group stays alone,
 * and whether a group has a piece with an empty cell two rows above it. Row 13 never counts toward
 * any of them.
 */
#include "field/groups.h"

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/support/field_picture.h"

namespace {

// Column 3 is empty in both rows, so even the code Empty gives 0 rather than a count of empty
// cells.
TEST(CountGroup, EmptyCellsCountNothingWhateverCodeIsPassed) {
  const Field field = picture({"RR....", "RR...."});
  for (const CellCode code : {Empty, Red, Green}) {
    VisitGrid grid;
    EXPECT_EQ(countGroup(field, 3, 1, code, grid), 0);
  }
}

TEST(CountGroup, CountsOrthogonalNeighboursOnceAndNeverRowThirteen) {
  const Field field = picture({
      "R.....",  // row 13: never counts, never connects
      "R.....",  // row 12
      "RG....",
      "R.G...",
      "RRRY..",
      "G.....",
      "G.....",
      "G.....",
      "G.....",
      "G.....",
      "G.....",
      "G.....",
      "G.....",
  });
  // One grid is shared by the first two calls, so the second call sees cells already marked by the
  // first.
  VisitGrid grid;
  EXPECT_EQ(countGroup(field, 1, 12, Red, grid), 6);  // rows 9-12 of column 1 and two to the right
  EXPECT_EQ(countGroup(field, 1, 10, Red, grid), 0);  // counted already
  // A fresh grid shows that the 0 for row 13 comes from the row rule, not from earlier marks.
  VisitGrid fresh;
  EXPECT_EQ(countGroup(field, 1, 13, Red, fresh), 0);
  EXPECT_EQ(countGroup(field, 2, 11, Green, fresh), 1);  // diagonal neighbours do not join
}

struct GroupCase {
  const char* name;
  std::vector<std::string_view> rows;
  bool hasGroupOfFour;
};

class HasGroupOfFour : public testing::TestWithParam<GroupCase> {};

TEST_P(HasGroupOfFour, SeesGroupsOfFourOnlyWithinRowsOneToTwelve) {
  EXPECT_EQ(hasGroupOfFour(picture(GetParam().rows)), GetParam().hasGroupOfFour);
}

// In TopFourRedInAFullColumnCountThree the reds fill rows 10 to 13 of column 1, but row 13 does
// not count, which leaves 3. The 2 by 2 Ojama square counts as a group of four, just as a colour
// would.
INSTANTIATE_TEST_SUITE_P(
    Fields, HasGroupOfFour,
    testing::Values(GroupCase{"EmptyField", {"......"}, false},
                    GroupCase{"FourInARow", {"RRRR.."}, true},
                    GroupCase{"ThreeInARow", {"RRR.G."}, false},
                    GroupCase{"OjamaSquare", {"OO....", "OO...."}, true},
                    GroupCase{"LShapeAcrossColumns", {"Y.....", "Y.....", "YY...."}, true},
                    GroupCase{
                        "DiagonalDoesNotConnect", {"R.....", ".R....", "..R...", "...R.."}, false},
                    GroupCase{"TopFourRedInAFullColumnCountThree",
                              {"R.....", "R.....", "R.....", "R.....", "G.....", "B.....", "G.....",
                               "B.....", "G.....", "B.....", "G.....", "B.....", "G....."},
                              false},
                    GroupCase{"FourInRowTwelveCounts",
                              {"......", "RRRR..", "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG", "GBGBGB",
                               "BGBGBG", "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG", "GBGBGB"},
                              true},
                    GroupCase{"FourInRowThirteenDoNot",
                              {"RRRR..", "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG",
                               "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG", "GBGBGB", "BGBGBG"},
                              false},
                    GroupCase{"FullToRowTwelveWithoutFour",
                              {"RRGGBB", "GGBBYY", "RRGGBB", "GGBBYY", "RRGGBB", "GGBBYY", "RRGGBB",
                               "GGBBYY", "RRGGBB", "GGBBYY", "RRGGBB", "GGBBYY"},
                              false}),
    CaseName());

struct InsertionCase {
  const char* name;
  std::vector<std::string_view> rows;
  int column;
  int startRow;
  bool rejected;
};

class InsertionRejected : public testing::TestWithParam<InsertionCase> {};

TEST_P(InsertionRejected, RefusesAGrownGroupOrAnyOtherGroupOfFour) {
  const InsertionCase& c = GetParam();
  // c.column and c.startRow name a cell of the inserted group. The answer is true when that group
  // has grown past four or any other group of four is present.
  EXPECT_EQ(insertionRejected(picture(c.rows), c.column, c.startRow), c.rejected);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, InsertionRejected,
    testing::Values(
        // The inserted group is the four reds of row 1 starting at column 1.
        InsertionCase{"LoneGroupOfFour", {"RRRRG."}, 1, 1, false},
        InsertionCase{"TouchesOneMoreOfItsColour", {"R.....", "RRRRG."}, 1, 1, true},
        InsertionCase{"OtherGroupOfFourElsewhere", {"....GG", "....GG", "RRRRBB"}, 1, 1, true},
        InsertionCase{"OtherGroupsOfThree", {"....GB", "....GB", "RRRRGB"}, 1, 1, false},
        InsertionCase{"OtherGroupOfFourOjama", {"....OO", "....OO", "RRRRBY"}, 1, 1, true},
        // Part of the inserted group in row 13: its start count is 3, which passes.
        InsertionCase{"PartlyInRowThirteen",
                      {"R.....", "R.....", "R.....", "R.....", "G.....", "B.....", "G.....",
                       "B.....", "G.....", "B.....", "G.....", "B.....", "G....."},
                      1,
                      10,
                      false},
        // A group of four above the first empty cell of a column is not reached (settled
        // fields never have one); a group starting lower is.
        InsertionCase{
            "OtherGroupStandsInColumnSix", {".....Y", ".....Y", ".....Y", "RRRR.Y"}, 1, 1, true}),
    CaseName());

struct ExposedCase {
  const char* name;
  std::vector<std::string_view> rows;
  int column;
  int row;
  bool exposed;
};

class GroupIsExposed : public testing::TestWithParam<ExposedCase> {};

TEST_P(GroupIsExposed, NeedsAPieceWithAnEmptyCellTwoRowsHigher) {
  const ExposedCase& c = GetParam();
  VisitGrid grid;
  EXPECT_EQ(groupIsExposed(picture(c.rows), c.column, c.row, grid), c.exposed);
}

// Worked: in CoveredByTwoPieces, columns 2 to 4 are empty at row 3, two rows above the reds, so
// the group is exposed. In CoveredEverywhereByTwo, every red has two pieces above it. In
// ReachedThroughTheGroup, only column 4 is open at row 3, and that is enough. A red at row 12
// would need row 14, which does not exist.
INSTANTIATE_TEST_SUITE_P(
    Fields, GroupIsExposed,
    testing::Values(
        ExposedCase{"LonePieceInRowOne", {"R....."}, 1, 1, true},
        ExposedCase{"CoveredByOnePiece", {"G.....", "R....."}, 1, 1, true},
        ExposedCase{"CoveredByTwoPieces", {"B.....", "G.....", "RRRR.."}, 1, 1, true},
        ExposedCase{"CoveredEverywhereByTwo", {"BGBG..", "GBGB..", "RRRR.."}, 1, 1, false},
        ExposedCase{"ReachedThroughTheGroup", {"BGB...", "GBGB..", "RRRR.."}, 1, 1, true},
        ExposedCase{"OnlyCandidateTopsColumnAtRowTwelve",
                    {"......", "R.....", "G.....", "B.....", "G.....", "B.....", "G.....", "B.....",
                     "G.....", "B.....", "G.....", "B.....", "G....."},
                    1,
                    12,
                    false}),
    CaseName());

}  // namespace
