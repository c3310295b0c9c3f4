#pragma once
// For the pieces of one colour: the cells where a new piece of that colour would make a group
// of four or more, alone or together with its pair partner. With these, whether a dropped pair
// makes something vanish is a few bit tests. `fires` holds on any board (the chains' boards hold
// groups of four and more); the pair marks assume a board with no group of four.
//
// The marks are kept as the words of the board's lanes (field/lanes.h), laid out as the board's
// masks are: word c - 1 for column c, bit r - 1 for row r, the rest clear:
//              word 0     word 1    ...   word 5     words 6, 7
//              column 1   column 2        column 6   (none)
//   bit 15     0          0               0          0
//   bits 13-14 0          0               0          0
//   bit 12     row 13     row 13          row 13     0
//   ...
//   bit 0      row 1      row 1           row 1      0
// A shift by rows (rowsUp<1>) moves a column's bits up its word, row 13's into the clear bit 13
// (so masks are cut back to the field after it); a shift by a column (columnRight) moves whole
// words, column 6 into the empty word 6.
//
// For the reds of this board (rows 5 to 1, columns 1 to 4):
//   board     fires     pairFires   touches
//   . . . .   . . . .   . . . .     . . . .
//   . . . .   x . . .   x . . .     x . . .
//   R . . .   x x . .   x x . .     x x . .
//   R . G .   x x . .   x x . .     x x . .
//   R G G B   x x . .   x x . .     x x . .
// (cells of pieces are marked too; only the cells where a piece can land are read).

#include <cassert>

#include "field/bitboard.h"

// The fewest pieces of one colour, touching, that vanish.
inline constexpr int VanishingGroup = 4;

struct LandingMarks {
  LaneWords fires;      // a piece here joins groups of three or more pieces in all
  LaneWords pairFires;  // joins groups of two or more: with a partner beside it, four
  LaneWords touches;    // is next to at least one piece of the colour
};

// The marks for the pieces of one colour (rows 1-12 count; only cells in rows 1-12 are marked).
LandingMarks landingMarks(Lanes pieces);

// True when the cell (column, row), row 1-13, is marked.
inline bool marked(const LaneWords& marks, int column, int row) {
  assert(column >= 1 && column <= FieldColumns && row >= 1 && row <= FieldRows);
  return ((marks[column - 1] >> (row - 1)) & 1u) != 0;
}

// The cell above each column's top piece on a settled board (row 1 of an empty column), where
// a piece dropped into the column lands; none in a full column. The occupied cells moved up a
// row, with row 1 added, less the occupied cells (rows 5 to 1, columns 1 to 6):
//   board          occupied up a row   landing
//                  and row 1
//   . . . . . .    x . . . . .         x . . . . .
//   G . . . . .    x x . . . .         . x . . . .
//   R B . . . .    x x x x . .         . . x x . .
//   R G R B . .    x x x x x .         . . . . x .
//   R G G R B .    x x x x x x         . . . . . x
inline Lanes landingCells(const Bitboard& board) {
  const Lanes occupied = occupiedCells(board);
  const Lanes rowOne = lanesOf({1, 1, 1, 1, 1, 1, 0, 0});
  return (occupied.rowsUp<1>() | rowOne).without(occupied) & fieldCells();
}

// Where a piece put on a settled board joins a group of four at once, from the landing marks of
// its colour and the board's landingCells, as column masks (bit c - 1 for column c): `top` for
// a piece landing on top of the column, `lifted` for one landing a row higher (the upper piece
// of a pair dropped upright). The same for any other marks. On the board of the LandingMarks
// picture (rows 5 to 1, columns 1 to 4):
//   red fires   landing   fires & landing   fires & landing up a row
//   . . . .     . . . .   . . . .           . . . .
//   x . . .     x . . .   x . . .           . . . .
//   x x . .     . . x .   . . . .           . x . .
//   x x . .     . x . x   . x . .           . . . .
//   x x . .     . . . .   . . . .           . . . .
//   nonEmptyLanes:        top = 0b000011    lifted = 0b000010
struct FiringColumns {
  unsigned top = 0;
  unsigned lifted = 0;
};

inline FiringColumns firingColumns(Lanes landing, const LaneWords& marks) {
  const Lanes marked = lanesOf(marks);
  return {(marked & landing).nonEmptyLanes(), (marked & landing.rowsUp<1>()).nonEmptyLanes()};
}
