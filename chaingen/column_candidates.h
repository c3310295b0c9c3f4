#pragma once
// The candidates of one field column as bits, looked up by the heights of the columns they
// cover instead of tested one by one: the varied search's levels find with them the candidates
// that fit and those that lift a piece of the group inserted before.
//
// A candidate fits when each column its shape covers has a height from the entry's least to its
// greatest (PlacementFit); it lifts a cell when it starts at or under that cell in a column it
// covers. Both are a condition per shape entry on one column, so a table per field column,
// entry and height holds the candidates each condition lets through, and the candidates that
// fit are the AND of four looked-up masks:
//   column 2, heights 3 5 13 13 (two columns outside the field)
//   fitAtHeight[1][0][3] & fitAtHeight[1][1][5] & fitAtHeight[1][2][13] & fitAtHeight[1][3][13]

#include <algorithm>
#include <array>
#include <cstdint>

#include "chaingen/candidate_table.h"
#include "field/bitboard.h"

inline constexpr int CandidatesPerColumn = CandidateBaseRows * ShapeCount;

// The candidates of one field column: bit k stands for index (column - 1) * 114 + k.
using ColumnCandidateBits = std::array<std::uint64_t, 2>;

// Per field column (0-5), shape entry (0-3) and height or row (0-13).
using ColumnCandidateTable =
    std::array<std::array<std::array<ColumnCandidateBits, FieldRows + 1>, 4>, FieldColumns>;

// The start rows of the shape entries lie in rows 1-8 (base rows 1-6, offsets up to 2), so the
// cells right under and over an entry's room lie in rows 1-8 before the insertion too; a
// column's pieces of one colour there are looked up four rows at a time.
inline constexpr int HighestEntryStart = 8;
inline constexpr int TouchRowsPerLookup = 4;
inline constexpr int TouchLookups = 2;

// Per lookup (rows 1-4, rows 5-8), field column (0-5), shape entry (0-3) and pattern of four rows
// (bit i: row 4 * lookup + 1 + i).
using ColumnTouchTable =
    std::array<std::array<std::array<std::array<ColumnCandidateBits, 1 << TouchRowsPerLookup>, 4>,
                          FieldColumns>,
               TouchLookups>;

struct ColumnCandidateMasks {
  // The candidates whose entry allows this height of the column it covers; all of them where
  // the entry covers no column.
  ColumnCandidateTable fitAtHeight;
  // The candidates whose entry covers a column and starts at this row or lower there.
  ColumnCandidateTable startAtOrBelow;
  // The candidates whose entry covers a column and starts above this row there.
  ColumnCandidateTable startAbove;
  // The candidates whose entry covers a column and has a piece of the pattern right under its
  // room or right over it (the piece its start row lifts): the group inserted there touches it.
  ColumnTouchTable touchingInRows;
};

// The masks of the candidate table (the real rules' one or not), built on first use.
const ColumnCandidateMasks& columnCandidateMasks(bool realRules);

// The candidates of field column `column` (1-6) that fit on the board's heights.
inline ColumnCandidateBits fittingInColumn(const ColumnCandidateMasks& masks, const Bitboard& board,
                                           int column) {
  const auto& byEntry = masks.fitAtHeight[static_cast<std::size_t>(column - 1)];
  ColumnCandidateBits bits = byEntry[0][board.heights[static_cast<std::size_t>(column - 1)]];
  for (int entry = 1; entry < 4; ++entry) {
    const ColumnCandidateBits& allowed =
        byEntry[static_cast<std::size_t>(entry)]
               [board.heights[static_cast<std::size_t>(column - 1 + entry)]];
    bits[0] &= allowed[0];
    bits[1] &= allowed[1];
  }
  return bits;
}

// The candidates of field column `column` (1-6) whose group, of the colour of `own`, would
// touch a piece of its colour right under or right over it in a column it covers: a group of
// more than four. (The test of the group's whole border finds the others that touch.) A column
// with its colour (X) in rows 2 and 5, an entry of two new pieces (N) starting at row 3, 4, 5:
//   before     start 3     start 4     start 5
//                7 X         7 X         7 X
//                6 o         6 o         6 N
//   5 X          5 o         5 N         5 N
//   4 o          4 N         4 N         4 o
//   3 o          3 N         3 o         3 o
//   2 X          2 X         2 X         2 X
//   1 o          1 o         1 o         1 o
//                touches     apart       touches
// So the entry touches exactly when row start - 1 or row start holds its colour before.
inline ColumnCandidateBits touchingOwnInColumn(const ColumnCandidateMasks& masks,
                                               const LaneWords& own, int column) {
  constexpr unsigned patternMask = (1u << TouchRowsPerLookup) - 1;
  ColumnCandidateBits bits{};
  const int entries = std::min(4, FieldColumns + 1 - column);
  for (int entry = 0; entry < entries; ++entry) {
    const unsigned rows = own[static_cast<std::size_t>(column - 1 + entry)];
    for (int lookup = 0; lookup < TouchLookups; ++lookup) {
      const ColumnCandidateBits& touching =
          masks.touchingInRows[static_cast<std::size_t>(lookup)][static_cast<std::size_t>(
              column - 1)][static_cast<std::size_t>(entry)]
                              [(rows >> (TouchRowsPerLookup * lookup)) & patternMask];
      bits[0] |= touching[0];
      bits[1] |= touching[1];
    }
  }
  return bits;
}

// The candidates of field column `column` (1-6) of which some entry passes the check of
// `byRow` (startAtOrBelow, startAbove) at the row given for the column it covers; rows has an
// entry per column from 1 on.
inline ColumnCandidateBits anyEntryAtRow(const ColumnCandidateTable& byRow,
                                         const std::array<std::uint8_t, 16>& rows, int column) {
  const auto& byEntry = byRow[static_cast<std::size_t>(column - 1)];
  ColumnCandidateBits bits{};
  for (int entry = 0; entry < 4; ++entry) {
    const ColumnCandidateBits& passing =
        byEntry[static_cast<std::size_t>(entry)]
               [rows[static_cast<std::size_t>(column - 1 + entry)]];
    bits[0] |= passing[0];
    bits[1] |= passing[1];
  }
  return bits;
}

// The candidates of field column `column` (1-6) that lift a cell at or under tops[c - 1] in a
// column c they cover; tops has an entry per column from 1 on, 0 where nothing is to be lifted.
inline ColumnCandidateBits liftingInColumn(const ColumnCandidateMasks& masks,
                                           const std::array<std::uint8_t, 16>& tops, int column) {
  return anyEntryAtRow(masks.startAtOrBelow, tops, column);
}
