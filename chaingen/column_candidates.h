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

struct ColumnCandidateMasks {
  // The candidates whose entry allows this height of the column it covers; all of them where
  // the entry covers no column.
  ColumnCandidateTable fitAtHeight;
  // The candidates whose entry covers a column and starts at this row or lower there.
  ColumnCandidateTable startAtOrBelow;
};

// The masks of the candidate table (the real rules' one or not), built on first use.
const ColumnCandidateMasks& columnCandidateMasks(bool realRules);

// The candidates of field column `column` (1-6) that fit on the board's heights.
ColumnCandidateBits fittingInColumn(const ColumnCandidateMasks& masks, const Bitboard& board,
                                    int column);

// The candidates of field column `column` (1-6) that lift a cell at or under tops[c - 1] in a
// column c they cover; tops has an entry per column from 1 on, 0 where nothing is to be lifted.
ColumnCandidateBits liftingInColumn(const ColumnCandidateMasks& masks,
                                    const std::array<std::uint8_t, 16>& tops, int column);
