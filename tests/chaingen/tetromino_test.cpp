#include "chaingen/tetromino.h"

#include <gtest/gtest.h>

#include <set>

#include "field/field_text.h"
#include "tests/support/field_picture.h"

namespace {

// The shape's cells relative to its base, as (column offset, row offset) pairs.
std::set<std::pair<int, int>> cellsOf(int shape) {
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < 4; ++i) {
    const ShapeColumn& entry = tetrominoShapes[shape].columns[i];
    if (entry.count == 0) break;
    for (int k = 0; k < entry.count; ++k) cells.insert({i, entry.rowOffset + k});
  }
  return cells;
}

TEST(TetrominoShapes, NineteenDistinctConnectedShapesOfFourRestingOnTheirBase) {
  std::set<std::set<std::pair<int, int>>> seen;
  for (int shape = 0; shape < ShapeCount; ++shape) {
    const auto cells = cellsOf(shape);
    ASSERT_EQ(cells.size(), 4u) << "shape " << shape;
    int lowest = 99;
    for (const auto& [column, row] : cells) lowest = std::min(lowest, row);
    EXPECT_EQ(lowest, 0) << "shape " << shape;
    // Connected: every cell touches another one.
    for (const auto& [column, row] : cells) {
      const bool touches = cells.count({column + 1, row}) || cells.count({column - 1, row}) ||
                           cells.count({column, row + 1}) || cells.count({column, row - 1});
      EXPECT_TRUE(touches) << "shape " << shape;
    }
    seen.insert(cells);
  }
  EXPECT_EQ(seen.size(), 19u);
}

TEST(CanInsertShape, OnTheEmptyFieldOnlyFlatBottomedShapesFitAtBaseRowOne) {
  const std::set<int> flat = {0, 1, 2, 3, 6, 7, 8, 13};
  for (int shape = 0; shape < ShapeCount; ++shape) {
    EXPECT_EQ(canInsertShape(Field{}, 1, 1, shape), flat.count(shape) == 1) << shape;
    EXPECT_FALSE(canInsertShape(Field{}, 1, 2, shape)) << shape;
  }
  EXPECT_TRUE(canInsertShape(Field{}, 3, 1, 0));
  EXPECT_FALSE(canInsertShape(Field{}, 4, 1, 0));
  for (int shape = 0; shape < ShapeCount; ++shape) {
    if (shape == 1) continue;  // the only one-column shape
    EXPECT_FALSE(canInsertShape(Field{}, 6, 1, shape)) << shape;
  }
  for (int column = 7; column <= 12; ++column) EXPECT_FALSE(canInsertShape(Field{}, column, 1, 1));
}

TEST(CanInsertShape, AColumnOfHeightTwelveTakesOnlyOnePieceUpToRowThirteen) {
  Field field;
  for (int row = 1; row <= 12; ++row) field.at(1, row) = row % 2 ? Green : Blue;
  // Shape 6 puts one piece in column 1 (columns 2 and 3 empty, so base row 1 only).
  EXPECT_TRUE(canInsertShape(field, 1, 1, 6));
  // Shape 9: column 1 takes three pieces: no room.
  EXPECT_FALSE(canInsertShape(field, 1, 1, 9));
  // Shape 1 standing in column 1: four pieces, no room at any base row.
  for (int base = 1; base <= 13; ++base) EXPECT_FALSE(canInsertShape(field, 1, base, 1));
}

TEST(InsertShape, StandingIShapeLiftsThePiecesAboveInTheirOrder) {
  Field field;
  const CellCode column[] = {Red, Green, Blue, Yellow, Red, Green, Blue, Yellow, Ojama};
  for (int row = 1; row <= 9; ++row) field.at(2, row) = column[row - 1];
  for (int base = 1; base <= 13; ++base) EXPECT_EQ(canInsertShape(field, 2, base, 1), base <= 10);
  insertShape(field, 2, 6, 1, Blue);
  const CellCode expected[] = {Red,  Green, Blue,  Yellow, Red,    Blue, Blue,
                               Blue, Blue,  Green, Blue,   Yellow, Ojama};
  for (int row = 1; row <= 13; ++row) EXPECT_EQ(field.cellAt(2, row), expected[row - 1]) << row;
}

TEST(InsertShape, HookedShapeFitsOverUnevenColumns) {
  const Field before = picture({"Y.....", "G.....", "RB...."});
  EXPECT_FALSE(canInsertShape(before, 2, 1, 5));  // its first column would start at row 3 over 1
  ASSERT_TRUE(canInsertShape(before, 1, 1, 5));
  Field field = before;
  insertShape(field, 1, 1, 5, Red);
  EXPECT_TRUE(sameField(picture({"YB....", "RR....", "GR....", "RR...."}), field));
}

// Removing the four inserted pieces and letting the columns settle gives back the field.
TEST(InsertShape, TakingTheGroupOutAgainRestoresTheField) {
  const Field before = picture({"B.....", "YG.O..", "RGBYRG", "GRYBGR"});
  int inserted = 0;
  for (int column = 1; column <= 6; ++column) {
    for (int base = 1; base <= 6; ++base) {
      for (int shape = 0; shape < ShapeCount; ++shape) {
        if (!canInsertShape(before, column, base, shape)) continue;
        Field field = before;
        constexpr CellCode marker = 7;  // a code no piece of the field holds
        insertShape(field, column, base, shape, marker);
        EXPECT_TRUE(isSettled(field));
        int markers = 0;
        for (CellCode& cell : field.cells) {
          if (cell == marker) {
            cell = Empty;
            ++markers;
          }
        }
        EXPECT_EQ(markers, 4);
        settle(field);
        EXPECT_TRUE(sameField(before, field)) << column << "," << base << " shape " << shape;
        ++inserted;
      }
    }
  }
  EXPECT_GT(inserted, 100);
}

}  // namespace
