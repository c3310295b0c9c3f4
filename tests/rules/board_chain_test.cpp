// The game's vanishing on bit masks against its plain twin on Field values.

#include "rules/board_chain.h"

#include <gtest/gtest.h>

#include <random>

#include "rules/vanishing.h"
#include "tests/support/field_board.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

// Each trial checks two things: the board's vanishing mask names the same cells as the first step
// of the plain rule, and firing the whole chain on both gives the same length, the same settled
// cells and the same column heights.
TEST(BoardChain, MatchesThePlainChainOnRandomFields) {
  std::mt19937 random(17);
  int ojamaTaken = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    Field field = randomSettledField(random);
    Bitboard board = boardOf(field);

    const VanishStep first = findVanishing(field);
    Field firstCells;
    for (const VanishedGroup& group : first.groups) {
      // The first step's cells, ojama included, are painted with one code so they can be compared
      // as a field with the mask, which goes into codes[0] of an otherwise empty board and comes
      // back through toField.
      for (const int index : group.cells) firstCells.cells[index] = Red;
    }
    for (const int index : first.ojamaCells) firstCells.cells[index] = Red;
    ojamaTaken += static_cast<int>(first.ojamaCells.size());
    Bitboard gone;
    gone.codes[0] = vanishingCells(board);
    ASSERT_TRUE(sameField(firstCells, toField(gone))) << fieldText(field);

    const int length = static_cast<int>(fireChain(field).size());
    // With a limit of 100 these fields are never cut short; fireChain has already left field
    // settled, so the board is compared with that result next, and heights is indexed from 0, so
    // column 1 is heights[0].
    ASSERT_EQ(fireBoardChain(board, 100), length) << fieldText(field);
    ASSERT_TRUE(sameField(field, toField(board)));
    for (int column = 1; column <= FieldColumns; ++column)
      ASSERT_EQ(board.heights[column - 1], columnHeight(field, column));
  }
  EXPECT_GT(ojamaTaken, 100);  // the fields did take ojama along
}

// Any cells, not only groups: several rows out of one column, gaps between them, row 13, whole
// columns. The board must end as the field does when the cells are emptied and it settles.
TEST(BoardChain, RemovingCellsSettlesAsThePlainField) {
  std::mt19937 random(29);
  std::bernoulli_distribution taken(0.3);
  int fell = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    Field field = randomSettledField(random);
    Bitboard board = boardOf(field);
    Field cells;
    for (int column = 1; column <= FieldColumns; ++column) {
      for (int row = 1; row <= columnHeight(field, column); ++row) {
        if (!taken(random)) continue;
        cells.at(column, row) = Red;
        field.at(column, row) = Empty;
      }
    }
    const Field before = field;
    settle(field);
    Bitboard marks = boardOf(cells);
    // The marked cells go in as one mask in codes[0]; removeAndSettle reports whether any piece
    // fell, and that must match whether settle moved anything in the plain field.
    const bool anyFell = removeAndSettle(board, marks.codes[0]);
    ASSERT_EQ(anyFell, !sameField(before, field)) << fieldText(before);
    ASSERT_TRUE(sameField(field, toField(board))) << fieldText(before);
    for (int column = 1; column <= FieldColumns; ++column)
      ASSERT_EQ(board.heights[column - 1], columnHeight(field, column)) << fieldText(before);
    fell += anyFell ? 1 : 0;
  }
  EXPECT_GT(fell, 1000);
}

TEST(BoardChain, StopsCountingOncePastTheLimit) {
  const Field twoSteps = picture({"G.....", "RG....", "RG....", "RRG..."});
  struct Case {
    int stopAfter;
    int result;
  };
  // The count passes the limit by at most one step and then stops: with stopAfter 0 the first step
  // fires and 1 is returned; with 1 the count is not yet past the limit, so the second step fires
  // and 2 is returned; from 2 on the whole 2-chain is counted.
  for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{5, 2}}) {
    Bitboard board = boardOf(twoSteps);
    EXPECT_EQ(fireBoardChain(board, c.stopAfter), c.result) << "stop after " << c.stopAfter;
  }
  Bitboard still = boardOf(picture({"RRR..."}));
  EXPECT_EQ(fireBoardChain(still, 0), 0);
}

}  // namespace
