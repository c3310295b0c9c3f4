// The Bitboard form of a field and its bit-parallel group tests, each against its plain twin in
// groups.h: on the edge cases of the group rules and on many random settled fields.

#include "field/bitboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "field/bitboard_groups.h"
#include "field/groups.h"
#include "tests/support/case_names.h"
#include "tests/support/field_board.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

// Fixed seeds give the same random fields on every run. Each field goes to a Bitboard and back and
// must match cell for cell. Height entries past the last column must read FieldRows, the same full
// height columnHeight gives for columns outside the field.
TEST(Bitboard, HoldsEveryCellAndHeightOfRandomFields) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 500; ++trial) {
    const Field field = randomSettledField(random);
    const Bitboard board = boardOf(field);
    ASSERT_TRUE(sameField(field, toField(board)));
    for (int column = 1; column <= FieldColumns; ++column)
      EXPECT_EQ(board.heights[column - 1], columnHeight(field, column));
    for (int outside = FieldColumns; outside < 16; ++outside)
      EXPECT_EQ(board.heights[outside], FieldRows);
  }
}

// Every cell of a random field counted one by one, and the extremes: nothing and all 78.
TEST(Bitboard, CountsTheCellsOfAMask) {
  std::mt19937 random(31);
  for (int trial = 0; trial < 500; ++trial) {
    const Field field = randomSettledField(random);
    Bitboard board;
    ASSERT_TRUE(toBitboard(field, board));
    int pieces = 0;
    // For each slot, the mask's bit count must equal the number of field cells holding that slot's
    // code, and the slots together must account for every occupied cell.
    for (int slot = 0; slot < CodeSlots; ++slot) {
      const int ofSlot =
          static_cast<int>(std::count(field.cells.begin(), field.cells.end(), slotCode(slot)));
      EXPECT_EQ(cellCount(board.codes[slot]), ofSlot) << fieldText(field);
      pieces += ofSlot;
    }
    EXPECT_EQ(cellCount(occupiedCells(board)), pieces) << fieldText(field);
  }
  EXPECT_EQ(cellCount(Lanes{}), 0);
  EXPECT_EQ(cellCount(fieldCells()), FieldCells);
  // cellBit(6, 13) is the last column and the last row, so a count of one shows the top-right
  // corner has its own single bit.
  EXPECT_EQ(cellCount(cellBit(6, 13)), 1);
}

TEST(Bitboard, RefusesCodesThatHaveNoSlot) {
  Field field = picture({"RGBYO."});
  Bitboard board;
  EXPECT_TRUE(toBitboard(field, board));
  // The picture only produces codes that have a slot. Writing the raw value 5 into the empty cell
  // at column 6, row 1 gives one without a slot, and the conversion must report failure.
  field.at(6, 1) = 5;
  EXPECT_FALSE(toBitboard(field, board));
}

// Every position a plain test may start from in one field: the results must agree everywhere.
void expectSameGroupTests(const Field& field) {
  const Bitboard board = boardOf(field);
  ASSERT_EQ(hasGroupOfFour(board), hasGroupOfFour(field)) << fieldText(field);
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= FieldRows; ++row) {
      // Every cell is tried as a start, empty or not, so both forms must also agree on starts that
      // hold no group.
      ASSERT_EQ(insertionRejected(board, column, row), insertionRejected(field, column, row))
          << "column " << column << ", row " << row << " of " << fieldText(field);
      // Each plain call gets a new VisitGrid, because a grid already marked by an earlier call
      // makes countGroup return 0 for the cells it has seen.
      VisitGrid grid;
      ASSERT_EQ(groupIsExposed(board, column, row), groupIsExposed(field, column, row, grid))
          << "column " << column << ", row " << row << " of " << fieldText(field);
      // A negative slot means an empty cell. The next check ties slotAt to cellAt, so both forms
      // name the same code at every cell.
      const int slot = slotAt(board, column, row);
      const CellCode code = field.cellAt(column, row);
      ASSERT_EQ(slot < 0 ? Empty : slotCode(slot), code);
      if (slot < 0) continue;
      VisitGrid fresh;
      // The slot's mask is cut to countedRows before filling, which matches countGroup, since it
      // never counts or joins through row 13.
      const Lanes group = floodFill(cellBit(column, row), board.codes[slot] & countedRows());
      const int size = countGroup(field, column, row, code, fresh);
      ASSERT_EQ(group.bitCount(), size)
          << "column " << column << ", row " << row << " of " << fieldText(field);
      // Three steps hold a group of up to four whole, and four cells of any bigger one.
      const Lanes near = withinThreeSteps(cellBit(column, row), board.codes[slot] & countedRows());
      // Above four, only a lower bound holds. For example, from the end of a straight line of 6,
      // three steps reach exactly 4 of its cells.
      if (size <= 4) {
        ASSERT_EQ(near, group) << "column " << column << ", row " << row << " of "
                               << fieldText(field);
      } else {
        ASSERT_GE(near.bitCount(), 4)
            << "column " << column << ", row " << row << " of " << fieldText(field);
      }
    }
  }
}

// 1500 fields from seed 11 test every start cell of each field.
TEST(BitboardGroups, AgreeWithThePlainTestsOnRandomSettledFields) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 1500; ++trial) expectSameGroupTests(randomSettledField(random));
}

struct EdgeCase {
  const char* name;
  std::vector<std::string_view> rows;
};

class BitboardGroupEdges : public testing::TestWithParam<EdgeCase> {};

// Hand-drawn fields make sure each listed edge case is tried, whatever the random fields happen to
// hold.
TEST_P(BitboardGroupEdges, AgreeWithThePlainTests) {
  expectSameGroupTests(picture(GetParam().rows));
}

// The fields of the group rules' edge cases, and the shapes the neighbour counting must tell
// apart (rows of three, corners, T shapes, squares, a ring around a hole).
INSTANTIATE_TEST_SUITE_P(
    Fields, BitboardGroupEdges,
    testing::Values(EdgeCase{"EmptyField", {"......"}}, EdgeCase{"LonePieceInRowOne", {"R....."}},
                    EdgeCase{"TopFourRedInAFullColumn",
                             {"R.....", "R.....", "R.....", "R.....", "G.....", "B.....", "G.....",
                              "B.....", "G.....", "B.....", "G.....", "B.....", "G....."}},
                    EdgeCase{"OjamaSquare", {"OO....", "OO...."}},
                    EdgeCase{"FullToRowTwelveWithoutGroups",
                             {"RRGGBB", "GGBBRR", "RRGGBB", "GGBBRR", "RRGGBB", "GGBBRR", "RRGGBB",
                              "GGBBRR", "RRGGBB", "GGBBRR", "RRGGBB", "GGBBRR"}},
                    EdgeCase{"GroupOfFourTouchingOneMore", {"Y.....", "R.....", "RRR..."}},
                    EdgeCase{"GroupOfFourAndAnotherElsewhere", {"R...B.", "R..BBB"}},
                    EdgeCase{"GroupReachingRowThirteen",
                             {"R.....", "R.....", "RB....", "GB....", "BG....", "GB....", "BG....",
                              "GB....", "BG....", "GB....", "BG....", "GB....", "BG...."}},
                    EdgeCase{"TopPieceInRowTwelve",
                             {"G.....", "R.....", "G.....", "B.....", "G.....", "B.....", "G.....",
                              "B.....", "G.....", "B.....", "G.....", "B....."}},
                    EdgeCase{"CoveredByTwoOthers", {"GG....", "BB....", "RR....", "RR...."}},
                    EdgeCase{"RowOfThreeAndCornerOfThree", {"....R.", "RRR.RR"}},
                    EdgeCase{"TShape", {".Y....", "YYY..."}},
                    EdgeCase{"RingAroundAHole", {"BBB...", "B.B...", "BBB..."}},
                    EdgeCase{"ThreesSideBySide", {"RG....", "RG....", "RG...."}},
                    EdgeCase{"FullColumnsEverywhere",
                             {"RGBYOR", "GBYORG", "BYORGB", "YORGBY", "ORGBYO", "RGBYOR", "GBYORG",
                              "BYORGB", "YORGBY", "ORGBYO", "RGBYOR", "GBYORG", "BYORGB"}}),
    CaseName());

// In the last case, column 1 has reds at rows 1, 3 and 4 with a green at row 2 between them. The
// reds form groups of 1 and 2, so the answer is false.
TEST(AnyGroupOfFour, TellsThreeFromFourInEveryShape) {
  // (picture, has a group of four): the neighbour counts separate these exactly.
  const std::vector<std::pair<std::vector<std::string_view>, bool>> cases = {
      {{"RRR..."}, false},           {{"RRRR.."}, true},
      {{"R.....", "RR...."}, false}, {{"R.....", "RRR..."}, true},
      {{".R....", "RRR..."}, true},  {{"RR....", ".RR..."}, true},
      {{"R.R...", "RRR..."}, true},  {{"R.....", "R.....", "G.....", "R....."}, false},
  };
  for (const auto& [rows, expected] : cases) {
    const Field field = picture(rows);
    // anyGroupOfFour is given only the per-slot masks, not the heights or a whole Bitboard.
    EXPECT_EQ(anyGroupOfFour(boardOf(field).codes), expected) << fieldText(field);
    EXPECT_EQ(hasGroupOfFour(field), expected) << fieldText(field);
  }
}

}  // namespace
