// The candidates of a column looked up as masks against the plain tests, candidate by
// candidate: those that fit (canInsertShape, and under the real rules the two cells kept empty)
// on many random heights and the edge heights, those that lift a piece of a group, and those
// whose group touches its colour right under or over it.

#include "chaingen/column_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "chaingen/tetromino.h"
#include "chaingen/varied_levels.h"
#include "field/field_text.h"
#include "field/groups.h"
#include "rules/real_rules.h"

namespace {

bool hasBit(const ColumnCandidateBits& bits, int k) {
  return ((bits[static_cast<std::size_t>(k / 64)] >> (k % 64)) & 1) != 0;
}

// A settled field with these column heights, the colours in turn so that nothing connects much.
Field fieldOfHeights(const std::array<int, FieldColumns>& heights) {
  Field field;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row <= heights[column - 1]; ++row)
      field.at(column, row) = static_cast<CellCode>((column + row) % 4 + 1);
  }
  return field;
}

// The plain test: the shape fits, and under the real rules the field keeps its two cells empty.
bool fitsPlainly(const Field& field, int index, bool realRules) {
  const ShapeCandidate candidate = candidateAt(index);
  if (!canInsertShape(field, candidate.column, candidate.baseRow, candidate.shape)) return false;
  if (!realRules) return true;
  Field grown = field;
  insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, Red);
  return realRuleCellsEmpty(grown);
}

std::vector<std::array<int, FieldColumns>> heightCases() {
  std::vector<std::array<int, FieldColumns>> cases = {
      {0, 0, 0, 0, 0, 0},    {13, 13, 13, 13, 13, 13}, {12, 12, 11, 12, 12, 12},
      {0, 13, 0, 13, 0, 13}, {9, 10, 11, 12, 13, 0},   {1, 2, 3, 4, 5, 6}};
  std::mt19937 random(17);
  std::uniform_int_distribution<int> height(0, FieldRows);
  for (int i = 0; i < 300; ++i) {
    std::array<int, FieldColumns> heights{};
    for (int& h : heights) h = height(random);
    cases.push_back(heights);
  }
  return cases;
}

TEST(ColumnCandidates, TheLookedUpFitsAreThePlainFits) {
  for (const bool realRules : {false, true}) {
    const ColumnCandidateMasks& masks = columnCandidateMasks(realRules);
    for (std::array<int, FieldColumns> heights : heightCases()) {
      // The searches under the real rules only ever see fields that keep them.
      for (int column = 1; realRules && column <= FieldColumns; ++column)
        heights[column - 1] = std::min(heights[column - 1], realRulesHighest(column));
      const Field field = fieldOfHeights(heights);
      Bitboard board;
      ASSERT_TRUE(toBitboard(field, board));
      for (int column = 1; column <= FieldColumns; ++column) {
        const ColumnCandidateBits bits = fittingInColumn(masks, board, column);
        for (int k = 0; k < CandidatesPerColumn; ++k) {
          const int index = (column - 1) * CandidatesPerColumn + k;
          ASSERT_EQ(hasBit(bits, k), fitsPlainly(field, index, realRules))
              << "candidate " << index << (realRules ? " under the real rules" : "") << " on "
              << fieldText(field);
        }
        EXPECT_EQ(bits[1] >> (CandidatesPerColumn - 64), 0u) << "no bit past the column's";
      }
    }
  }
}

// True when `test(column, start row)` holds for some column the candidate covers.
template <typename ColumnTest>
bool someCoveredColumn(int index, ColumnTest test) {
  const ShapeCandidate candidate = candidateAt(index);
  for (int entry = 0; entry < 4; ++entry) {
    const ShapeColumn& part = tetrominoShapes[candidate.shape].columns[entry];
    if (part.count == 0) break;
    if (test(candidate.column + entry, candidate.baseRow + part.rowOffset)) return true;
  }
  return false;
}

// The plain test: some column the candidate covers starts at or under that column's top.
bool liftsPlainly(int index, const std::array<std::uint8_t, 16>& tops) {
  return someCoveredColumn(index, [&](int column, int start) {
    return start <= tops[static_cast<std::size_t>(column - 1)];
  });
}

// The plain test: some column of the field the candidate covers starts above that column's row.
bool startsAbovePlainly(int index, const std::array<std::uint8_t, 16>& rows) {
  return someCoveredColumn(index, [&](int column, int start) {
    return column <= FieldColumns && start > rows[static_cast<std::size_t>(column - 1)];
  });
}

TEST(ColumnCandidates, TheLookedUpLiftsAreThePlainLifts) {
  std::mt19937 random(5);
  std::uniform_int_distribution<int> row(0, FieldRows);
  for (int i = 0; i < 300; ++i) {
    std::array<std::uint8_t, 16> tops{};
    for (int column = 0; column < FieldColumns; ++column) {
      // Half the columns hold nothing to lift.
      tops[static_cast<std::size_t>(column)] =
          static_cast<std::uint8_t>(random() % 2 == 0 ? 0 : row(random));
    }
    for (int column = 1; column <= FieldColumns; ++column) {
      const ColumnCandidateBits bits = liftingInColumn(columnCandidateMasks(false), tops, column);
      for (int k = 0; k < CandidatesPerColumn; ++k) {
        const int index = (column - 1) * CandidatesPerColumn + k;
        ASSERT_EQ(hasBit(bits, k), liftsPlainly(index, tops)) << "candidate " << index;
      }
      // The same rows read the other way: an entry starting above them (the columns outside
      // the field read as row 13, above every start).
      std::array<std::uint8_t, 16> rows = tops;
      std::fill(rows.begin() + FieldColumns, rows.end(), std::uint8_t{FieldRows});
      const ColumnCandidateBits above =
          anyEntryAtRow(columnCandidateMasks(false).startAbove, rows, column);
      for (int k = 0; k < CandidatesPerColumn; ++k) {
        const int index = (column - 1) * CandidatesPerColumn + k;
        ASSERT_EQ(hasBit(above, k), startsAbovePlainly(index, rows)) << "candidate " << index;
      }
    }
  }
}

// The plain test: after the insertion a piece of the group's colour lies right under or right
// over the new pieces in a column the candidate covers.
bool touchesOverOrUnderPlainly(Field grown, int index, CellCode color) {
  const ShapeCandidate candidate = candidateAt(index);
  for (int entry = 0; entry < 4; ++entry) {
    const ShapeColumn& part = tetrominoShapes[candidate.shape].columns[entry];
    if (part.count == 0) break;
    const int column = candidate.column + entry;
    const int start = candidate.baseRow + part.rowOffset;
    if (start > 1 && grown.at(column, start - 1) == color) return true;
    if (grown.at(column, start + part.count) == color) return true;
  }
  return false;
}

TEST(ColumnCandidates, TheLookedUpTouchesAreThePlainTouches) {
  std::mt19937 random(9);
  std::uniform_int_distribution<int> height(0, FieldRows);
  std::uniform_int_distribution<int> colour(Red, Yellow);
  for (int i = 0; i < 300; ++i) {
    Field field;
    for (int column = 1; column <= FieldColumns; ++column) {
      for (int row = 1, top = height(random); row <= top; ++row)
        field.at(column, row) = static_cast<CellCode>(colour(random));
    }
    Bitboard board;
    ASSERT_TRUE(toBitboard(field, board));
    const LaneWords reds = board.codes[codeSlot(Red)].words();
    for (int column = 1; column <= FieldColumns; ++column) {
      const ColumnCandidateBits bits =
          touchingOwnInColumn(columnCandidateMasks(false), reds, column);
      for (int k = 0; k < CandidatesPerColumn; ++k) {
        const int index = (column - 1) * CandidatesPerColumn + k;
        const ShapeCandidate candidate = candidateAt(index);
        if (!canInsertShape(field, candidate.column, candidate.baseRow, candidate.shape)) continue;
        Field grown = field;
        insertShape(grown, candidate.column, candidate.baseRow, candidate.shape, Red);
        ASSERT_EQ(hasBit(bits, k), touchesOverOrUnderPlainly(grown, index, Red))
            << "candidate " << index << " on " << fieldText(field);
        // What makes leaving them out safe: their red group has more than four pieces.
        if (hasBit(bits, k)) {
          VisitGrid grid;
          const int start =
              candidate.baseRow + tetrominoShapes[candidate.shape].columns[0].rowOffset;
          ASSERT_GT(countGroup(grown, candidate.column, start, Red, grid), 4)
              << "candidate " << index;
        }
      }
    }
  }
}

}  // namespace
