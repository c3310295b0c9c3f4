/*
 * Tests of how a Field stores and reads its 6 by 13 cells, and of the column operations built on
 * that: heights, piece counts, taking a column's top piece and letting floating pieces drop.
 */
#include "field/field.h"

#include <gtest/gtest.h>

#include "tests/support/field_picture.h"

namespace {

TEST(CellAt, EveryPositionOutsideTheFieldReadsAsWall) {
  const Field full = [] {
    Field field;
    field.cells.fill(Blue);
    return field;
  }();
  // Even on a full field, every position out of range reads as Wall, whether negative, zero, or
  // one past the last column or row.
  const int outside[][2] = {{0, 1}, {7, 1}, {1, 0}, {1, 14}, {-1, 5}, {3, -2}, {0, 0}, {7, 14}};
  for (const auto& [column, row] : outside) {
    EXPECT_EQ(full.cellAt(column, row), Wall) << column << "," << row;
  }
  for (int column = 1; column <= 6; ++column) {
    for (int row = 1; row <= 13; ++row) EXPECT_EQ(Field{}.cellAt(column, row), Empty);
  }
}

TEST(CellAt, CellsAreStoredColumnByColumnFromTheBottom) {
  Field field;
  // The index is (column - 1) * 13 + (row - 1), so column 6, row 13 gives 5 * 13 + 12 = 77, the
  // last cell.
  field.cells[0] = Red;      // column 1, row 1
  field.cells[12] = Green;   // column 1, row 13
  field.cells[13] = Blue;    // column 2, row 1
  field.cells[77] = Yellow;  // column 6, row 13
  EXPECT_EQ(field.cellAt(1, 1), Red);
  EXPECT_EQ(field.cellAt(1, 13), Green);
  EXPECT_EQ(field.cellAt(2, 1), Blue);
  EXPECT_EQ(field.cellAt(6, 13), Yellow);
}

TEST(ColumnHeight, CountsToTheTopPieceAndTreatsOutsideColumnsAsFull) {
  const Field field = picture({
      "R.....",  // row 13
      "R.....", "R.....", "R.....", "R.....", "R.....", "R.....", "R.....", "R.....", "R.....",
      "R.....", "R.O...",
      "R.OY..",  // row 1
  });
  EXPECT_EQ(columnHeight(field, 1), 13);
  EXPECT_EQ(columnHeight(field, 2), 0);
  EXPECT_EQ(columnHeight(field, 3), 2);
  EXPECT_EQ(columnHeight(field, 4), 1);
  // Columns 0 and 7 count as full, height 13.
  EXPECT_EQ(columnHeight(field, 0), 13);
  EXPECT_EQ(columnHeight(field, 7), 13);
}

TEST(PieceCount, CountsThePiecesOfEveryColumn) {
  EXPECT_EQ(pieceCount(Field{}), 0);
  EXPECT_EQ(pieceCount(picture({"O....Y",  //
                                "RG.YOR"})),
            7);
  Field full;
  full.cells.fill(Ojama);
  EXPECT_EQ(pieceCount(full), FieldCells);
}

TEST(TakeTop, TakesPiecesFromTheTopDownThenAnswersWall) {
  Field field = picture({"G.....", "R....."});
  EXPECT_EQ(takeTop(field, 1), Green);
  EXPECT_EQ(takeTop(field, 1), Red);
  // Once the column is empty, takeTop answers Wall and leaves the field as it was.
  EXPECT_EQ(takeTop(field, 1), Wall);
  EXPECT_EQ(field, Field{});
}

TEST(TakeTop, EmptyOrOutsideColumnsChangeNothing) {
  const Field before = picture({"RGBYOR"});
  for (const int column : {0, 7, -3}) {
    Field field = before;
    EXPECT_EQ(takeTop(field, column), Wall);
    EXPECT_EQ(field, before);
  }
  Field field = picture({"R....."});
  EXPECT_EQ(takeTop(field, 2), Wall);
  EXPECT_EQ(field, picture({"R....."}));
}

TEST(TakeTop, APieceInRowThirteenIsTaken) {
  Field field;
  // Column 6 is filled to row 13, with blue on top.
  for (int row = 1; row <= 13; ++row) field.at(6, row) = row == 13 ? Blue : Red;
  EXPECT_EQ(takeTop(field, 6), Blue);
  EXPECT_EQ(field.cellAt(6, 13), Empty);
  EXPECT_EQ(columnHeight(field, 6), 12);
}

TEST(Settle, PiecesDropInTheirOrderAndASettledFieldStaysAsItIs) {
  Field floating;
  floating.at(2, 9) = Red;
  floating.at(2, 5) = Green;
  floating.at(2, 2) = Blue;
  EXPECT_FALSE(isSettled(floating));
  // The pieces at rows 9, 5 and 2 of column 2 fall to rows 3, 2 and 1, keeping their order with
  // blue lowest.
  settle(floating);
  EXPECT_TRUE(sameField(picture({".R....", ".G....", ".B...."}), floating));
  EXPECT_TRUE(isSettled(floating));
}

}  // namespace
