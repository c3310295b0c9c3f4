#pragma once
// The drops of a pair on a position as bit masks. Two layouts:
//
// Column masks, one bit per column, bit c - 1 for column c (written here column 6 first, as the
// bits go):
//   columns   6 5 4 3 2 1
//   bit       5 4 3 2 1 0
// A shift moves a fact about one column onto its neighbour's bit: `m >> 1` puts column c + 1's
// bit on column c, `m << 1` column c - 1's. Where a side-by-side pair fits to the right:
//   room               0 1 1 0 1 1     columns 1, 2, 4 and 5 take one more piece
//   room >> 1          0 0 1 1 0 1     on bit c - 1: column c + 1 takes one
//   room & room >> 1   0 0 1 0 0 1     first piece in column 1 or 4, second to its right
//
// Drop masks, the drops of all placements in their order (by column, then rotation, as
// PairPlacement names them), four bits per column: bit 4 * (c - 1) + r for the drop with its
// first piece in column c and rotation r:
//   bit     23  22  21  20    19 ...  16    ...     7 ...   4     3   2   1   0
//   drop   6:3 6:2 6:1 6:0   5:3 ... 5:0    ...   2:3 ... 2:0   1:3 1:2 1:1 1:0
// (column:rotation; the bits of rotation 3 in column 1 and rotation 1 in column 6 stay clear).
// Which are legal comes from the column heights (and, under the real rules, the columns the pair
// can reach); which make a piece vanish at once, from the landing marks of the pair's colours.

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

#include "field/bitboard.h"
#include "rules/real_rules.h"
#include "solver/landing_marks.h"

inline constexpr unsigned AllColumns = (1u << FieldColumns) - 1;  // 0b111111
inline constexpr unsigned AllButLast = AllColumns >> 1;   // 0b011111: a column to their right
inline constexpr unsigned AllButFirst = AllColumns - 1u;  // 0b111110: a column to their left
inline constexpr int RotationsPerColumn = 4;              // the bits of a column in a drop mask

// Where a pair may go on a position, as column masks.
struct ColumnRoom {
  unsigned reach = 0;   // the pair may be moved there
  unsigned single = 0;  // one more piece lands there (in row 13 at most)
  unsigned twice = 0;   // two more pieces land there: one more lands within rows 1-12
};

// The room from the board's landing cells (a column has one while it holds 12 pieces or fewer).
inline ColumnRoom columnRoom(const Bitboard& board, Lanes landing, bool realRules) {
  ColumnRoom room;
  room.single = landing.nonEmptyLanes();
  room.twice = (landing & countedRows()).nonEmptyLanes();
  assert((room.single & ~AllColumns) == 0 && (room.twice & ~room.single) == 0);
  if (!realRules) {
    room.reach = AllColumns;
    return room;
  }
  const ColumnSpan span = reachableColumns(board.heights);
  for (int column = span.first; column <= span.last; ++column) room.reach |= 1u << (column - 1);
  return room;
}

// Entry m: the column mask m spread into a drop mask of rotation 0 (bit c - 1 to bit
// 4 * (c - 1)); shifted left by r, the drops of rotation r in those columns:
//   m              1 0 1 1                  (columns 4 3 2 1)
//   spread         0001 0000 0001 0001
//   spread << 1    0010 0000 0010 0010      rotation 1 in columns 1, 2 and 4
inline constexpr auto spreadColumns = [] {
  std::array<std::uint32_t, 1u << FieldColumns> table{};
  for (unsigned m = 0; m < table.size(); ++m) {
    for (int column = 0; column < FieldColumns; ++column) {
      if ((m >> column) & 1u) table[m] |= 1u << (RotationsPerColumn * column);
    }
  }
  return table;
}();

// The placement of bit `drop` of a drop mask.
inline PairPlacement placementOfDrop(int drop) {
  assert(drop >= 0 && drop < RotationsPerColumn * FieldColumns);
  return {drop / RotationsPerColumn + 1, drop % RotationsPerColumn};
}

// The drops of a pair of two colours: `legal` those that land within the field (and can be
// reached), `firing` those of them where a piece joins three or more of its colour. As pieces of
// two colours never join each other, these are exactly the legal drops that make something
// vanish. Per rotation (as PairPlacement has them; colour 1 is the first piece), the columns of
// the first piece where the pair fits, and where one of its pieces fires, a piece above the
// other landing `lifted`:
//   rotation   columns the pair takes     fires when
//   0          the column (two cells)     colour 2 on top, or colour 1 lifted
//   1          the column and the next    colour 1 on top, or colour 2 on top of the next (>> 1)
//   2          the column (two cells)     colour 1 on top, or colour 2 lifted
//   3          the column and the one     colour 1 on top, or colour 2 on top of the one before
//              before                     (<< 1)
struct TwoColourDrops {
  std::uint32_t legal = 0;
  std::uint32_t firing = 0;
};

inline TwoColourDrops twoColourDrops(const ColumnRoom& room, const FiringColumns& color1,
                                     const FiringColumns& color2) {
  const unsigned upright = room.twice & room.reach;
  const unsigned side = room.single & room.reach;
  const std::array<unsigned, RotationsPerColumn> legal = {upright, side & side >> 1 & AllButLast,
                                                          upright, side & side << 1 & AllButFirst};
  const std::array<unsigned, RotationsPerColumn> fires = {
      color2.top | color1.lifted, color1.top | color2.top >> 1, color1.top | color2.lifted,
      color1.top | color2.top << 1};
  TwoColourDrops drops;
  for (int rotation = 0; rotation < RotationsPerColumn; ++rotation) {
    drops.legal |= spreadColumns[legal[rotation]] << rotation;
    drops.firing |= spreadColumns[legal[rotation] & fires[rotation]] << rotation;
  }
  assert((drops.firing & ~drops.legal) == 0);
  return drops;
}
