// The fit test and the insertion on a Bitboard against canInsertShape / insertShape on a Field,
// and the search's shortcut tests on an inserted group against the plain group tests.

#include "chaingen/shape_placement.h"

#include <gtest/gtest.h>

#include <random>

#include "chaingen/candidate_table.h"
#include "field/bitboard_groups.h"
#include "field/groups.h"
#include "tests/support/case_names.h"
#include "tests/support/field_board.h"
#include "tests/support/field_picture.h"
#include "tests/support/random_fields.h"

namespace {

// Every column 1-12, base row 1-13 and shape on one field: the same fit answer, and after an
// insertion the same field and heights.
void expectSameFitAndInsert(const Field& field) {
  const Bitboard board = boardOf(field);
  for (int column = 1; column <= 12; ++column) {
    for (int baseRow = 1; baseRow <= FieldRows; ++baseRow) {
      for (int shape = 0; shape < ShapeCount; ++shape) {
        const bool fits = canInsertShape(field, column, baseRow, shape);
        ASSERT_EQ(canInsertShape(board, column, baseRow, shape), fits)
            << "column " << column << ", base row " << baseRow << ", shape " << shape << " on "
            << fieldText(field);
        if (!fits) continue;
        Field grown = field;
        insertShape(grown, column, baseRow, shape, Blue);
        Bitboard grownBoard = board;
        insertShape(grownBoard, column, baseRow, shape, Blue);
        ASSERT_TRUE(sameField(grown, toField(grownBoard)))
            << "column " << column << ", base row " << baseRow << ", shape " << shape;
        for (int c = 1; c <= FieldColumns; ++c)
          ASSERT_EQ(grownBoard.heights[c - 1], columnHeight(grown, c));
      }
    }
  }
}

TEST(ShapePlacement, FitsAndInsertsAsThePlainOperationsOnRandomSettledFields) {
  std::mt19937 random(3);
  for (int trial = 0; trial < 150; ++trial) expectSameFitAndInsert(randomSettledField(random));
}

struct FieldCase {
  const char* name;
  std::vector<std::string_view> rows;
};

class ShapePlacementEdges : public testing::TestWithParam<FieldCase> {};

TEST_P(ShapePlacementEdges, FitAndInsertAsThePlainOperations) {
  expectSameFitAndInsert(picture(GetParam().rows));
}

// The shape rules' edge cases: the empty field, columns of height 12 and 9, columns of height
// 3 and 1 side by side, full columns.
INSTANTIATE_TEST_SUITE_P(
    Fields, ShapePlacementEdges,
    testing::Values(FieldCase{"EmptyField", {"......"}},
                    FieldCase{"HeightTwelve",
                              {"R.....", "G.....", "R.....", "G.....", "R.....", "G.....", "R.....",
                               "G.....", "R.....", "G.....", "R.....", "G....."}},
                    FieldCase{"HeightNine",
                              {"Y.....", "B.....", "Y.....", "B.....", "Y.....", "B.....", "Y.....",
                               "B.....", "Y....."}},
                    FieldCase{"HeightsThreeAndOne", {"R.....", "G.....", "BY...."}},
                    FieldCase{"FullColumns",
                              {"R....O", "G....O", "B....R", "Y....G", "O....B", "R....Y", "G....O",
                               "B....R", "Y....G", "O....B", "R....Y", "G....O", "B....R"}}),
    CaseName());

// Entry k of the table is the k-th candidate of the search order (columns 1-12, base rows 1-6,
// shapes 0-18), and fits, inserts and names its start row as the plain operations on a Field do.
TEST(CandidateTable, EachEntryIsItsCandidateInTheSearchOrder) {
  std::mt19937 random(11);
  std::vector<Field> fields = {Field{}};
  for (int trial = 0; trial < 40; ++trial) fields.push_back(randomSettledField(random));
  const CandidateTable& table = candidateTable();
  constexpr CellCode marker = 7;  // a code no piece of the fields holds
  for (const Field& field : fields) {
    const Bitboard board = boardOf(field);
    int index = 0;
    for (int column = 1; column <= 12; ++column) {
      for (int baseRow = 1; baseRow <= 6; ++baseRow) {
        for (int shape = 0; shape < ShapeCount; ++shape, ++index) {
          SCOPED_TRACE(testing::Message() << "candidate " << index << " on " << fieldText(field));
          ASSERT_EQ(candidateIndex(column, baseRow, shape), index);
          ASSERT_EQ(table.ordered[index], index);
          const PlacementFit& fit = table.fits[index];
          const bool fits = canInsertShape(field, column, baseRow, shape);
          ASSERT_EQ(placementFits(board.heights.data(), fit), fits);
          if (!fits) continue;
          Field grown = field;
          insertShape(grown, column, baseRow, shape, marker);
          int startRow = 0;
          while (grown.cellAt(column, startRow + 1) != marker) ++startRow;
          ASSERT_EQ(fit.startRow, startRow + 1);
          grown = field;
          insertShape(grown, column, baseRow, shape, Blue);
          Bitboard grownBoard = board;
          insertPlacement(grownBoard, fit, table.cells[index], codeSlot(Blue));
          ASSERT_TRUE(sameField(grown, toField(grownBoard)));
        }
      }
    }
  }
}

// The search judges an inserted group by its border (a piece of its colour next to it means
// five or more) and by its own cells (exposed when a cell two rows above one is empty). On the
// search's candidates, base rows 1-6, both agree with the plain tests.
TEST(CandidateTable, BorderAndExposureAgreeWithThePlainTestsOnTheSearchCandidates) {
  std::mt19937 random(5);
  const CandidateTable& table = candidateTable();
  for (int trial = 0; trial < 150; ++trial) {
    const Field field = randomSettledField(random);
    const Bitboard board = boardOf(field);
    for (const CellCode color : {Red, Yellow}) {
      const int slot = codeSlot(color);
      for (int index = 0; index < CandidateCount; ++index) {
        const PlacementFit& fit = table.fits[index];
        if (!placementFits(board.heights.data(), fit)) continue;
        const PlacementCells& cells = table.cells[index];
        Bitboard grown = board;
        insertPlacement(grown, fit, cells, slot);
        const Field grownField = toField(grown);
        const int column = fit.firstLane + 1;
        VisitGrid counted;
        const bool joined = countGroup(grownField, column, fit.startRow, color, counted) >= 5;
        ASSERT_EQ(!(cells.border & grown.codes[slot]).isZero(), joined)
            << "candidate " << index << " on " << fieldText(field);
        if (joined) continue;
        std::array<Lanes, CodeSlots> others = grown.codes;
        others[slot] = others[slot].without(cells.group);
        ASSERT_EQ(anyGroupOfFour(others), insertionRejected(grownField, column, fit.startRow))
            << "candidate " << index << " on " << fieldText(field);
        const Lanes empty = fieldCells().without(occupiedCells(grown));
        VisitGrid walked;
        ASSERT_EQ(!(cells.group & empty.rowsDown<2>()).isZero(),
                  groupIsExposed(grownField, column, fit.startRow, walked))
            << "candidate " << index << " on " << fieldText(field);
      }
    }
  }
}

}  // namespace
