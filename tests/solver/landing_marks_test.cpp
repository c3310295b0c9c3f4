// The landing cells, the landing marks and the firing columns read from them, against the plain
// field: a piece dropped into a column lands on its top piece, and a piece put on top of a
// column, or a row higher on a piece of another colour (the upper piece of an upright pair),
// joins a group of four exactly where the marks say. The chains' boards hold groups of four and
// more, so the random fields do too.

#include "solver/landing_marks.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "field/groups.h"
#include "tests/support/board_picture.h"
#include "tests/support/field_board.h"
#include "tests/support/random_fields.h"

namespace {

// True when a piece of `color` put at (column, row), with `below` put under it first, makes a
// group of four or more; rows 13 and up never count.
bool joinsFour(Field field, int column, int row, CellCode color, std::optional<CellCode> below) {
  if (row >= FieldRows) return false;
  if (below) field.at(column, row - 1) = *below;
  field.at(column, row) = color;
  VisitGrid grid;
  return countGroup(field, column, row, color, grid) >= 4;
}

TEST(LandingCells, AreTheCellsAboveEachColumnsTopPiece) {
  std::mt19937 random(17);
  for (int trial = 0; trial < 300; ++trial) {
    const Field field = randomSettledField(random);
    const Bitboard board = boardOf(field);
    const Lanes landing = landingCells(board);
    Lanes expected;
    for (int column = 1; column <= FieldColumns; ++column) {
      const int height = columnHeight(field, column);
      if (height < FieldRows) expected |= cellBit(column, height + 1);
    }
    ASSERT_TRUE(landing == expected) << sideBySide({{"board", boardPicture(board)},
                                                    {"landing", cellsPicture(landing)},
                                                    {"expected", cellsPicture(expected)}});
  }
}

TEST(LandingCells, OfAnEmptyFieldAreRowOneAndOfAFullColumnNone) {
  Bitboard board;
  EXPECT_TRUE(landingCells(board) == lanesOf({1, 1, 1, 1, 1, 1, 0, 0}));
  for (int row = 1; row <= FieldRows; ++row) board.codes[codeSlot(Red)] |= cellBit(2, row);
  board.heights[1] = FieldRows;
  EXPECT_TRUE(landingCells(board) == lanesOf({1, 0, 1, 1, 1, 1, 0, 0})) << sideBySide(
      {{"board", boardPicture(board)}, {"landing", cellsPicture(landingCells(board))}});
}

TEST(LandingMarks, FiringColumnsAgreeWithThePlainGroupCount) {
  std::mt19937 random(41);
  int firing = 0;
  for (int trial = 0; trial < 800; ++trial) {
    const Field field = randomSettledField(random);
    const Bitboard board = boardOf(field);
    const Lanes landing = landingCells(board);
    for (const CellCode color : {Red, Green, Blue, Yellow}) {
      const LaneWords fires = landingMarks(board.codes[codeSlot(color)]).fires;
      const FiringColumns columns = firingColumns(landing, fires);
      const std::string pictures = sideBySide({{"board", boardPicture(board)},
                                               {"landing", cellsPicture(landing)},
                                               {"fires", cellsPicture(fires)}});
      ASSERT_EQ((columns.top | columns.lifted) >> FieldColumns, 0u) << "no column past 6";
      const CellCode other = color == Red ? Green : Red;
      for (int column = 1; column <= FieldColumns; ++column) {
        const int row = columnHeight(field, column) + 1;
        const bool top = ((columns.top >> (column - 1)) & 1u) != 0;
        const bool lifted = ((columns.lifted >> (column - 1)) & 1u) != 0;
        ASSERT_EQ(top, joinsFour(field, column, row, color, std::nullopt))
            << "colour " << cellLetter(color) << " on top of column " << column << pictures;
        ASSERT_EQ(lifted, row < FieldRows && joinsFour(field, column, row + 1, color, other))
            << "colour " << cellLetter(color) << " a row above column " << column << pictures;
        firing += top ? 1 : 0;
      }
    }
  }
  EXPECT_GT(firing, 200);
}

}  // namespace
