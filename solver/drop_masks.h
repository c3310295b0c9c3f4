#pragma once
// The drops of a pair on a position as bit masks, in the order of the placements: bit
// 4 * (c - 1) + r for the drop with its first piece in column c and rotation r. Which are legal
// comes from the column heights (and, under the real rules, the columns the pair can reach);
// which make a piece vanish at once, from the landing marks of the pair's colours.

#include <array>
#include <bit>
#include <cstdint>

#include "field/bitboard.h"
#include "rules/real_rules.h"
#include "solver/landing_marks.h"

constexpr unsigned AllButLast = 0b011111;   // the columns with a column to their right
constexpr unsigned AllButFirst = 0b111110;  // the columns with a column to their left

// Where a pair may go on a position, one bit per column (bit c - 1 for column c).
struct ColumnRoom {
  unsigned reach = 0;   // the pair may be moved there
  unsigned single = 0;  // one more piece lands there (in row 13 at most)
  unsigned twice = 0;   // two more pieces land there: one more lands within rows 1-12
};

// The room from the board's landing cells (a column has one while it holds 12 pieces or fewer).
inline ColumnRoom columnRoom(const Bitboard& board, Lanes landing, bool realRules) {
  constexpr unsigned AllColumns = (1u << FieldColumns) - 1;
  ColumnRoom room;
  room.single = landing.nonEmptyLanes();
  room.twice = (landing & countedRows()).nonEmptyLanes();
  if (!realRules) {
    room.reach = AllColumns;
    return room;
  }
  const ColumnSpan span = reachableColumns(board.heights);
  for (int column = span.first; column <= span.last; ++column) room.reach |= 1u << (column - 1);
  return room;
}

// Entry m: the six column bits of m spread four apart (bit c to bit 4c), so that the drops of
// the four rotations interleave column by column.
constexpr auto spreadColumns = [] {
  std::array<std::uint32_t, 1u << FieldColumns> table{};
  for (unsigned m = 0; m < table.size(); ++m) {
    for (int column = 0; column < FieldColumns; ++column) {
      if ((m >> column) & 1u) table[m] |= 1u << (4 * column);
    }
  }
  return table;
}();

// The drops of a pair of two colours: `legal` those that land within the field (and can be
// reached), `firing` those of them where a piece joins three or more of its colour. As pieces of
// two colours never join each other, these are exactly the legal drops that make something
// vanish.
//   rotation 0: colour 2 below, colour 1 above      rotation 1: colour 1, colour 2 to its right
//   rotation 2: colour 1 below, colour 2 above      rotation 3: colour 1, colour 2 to its left
struct TwoColourDrops {
  std::uint32_t legal = 0;
  std::uint32_t firing = 0;
};

inline TwoColourDrops twoColourDrops(const ColumnRoom& room, const FiringColumns& color1,
                                     const FiringColumns& color2) {
  const unsigned upright = room.twice & room.reach;
  const unsigned side = room.single & room.reach;
  const std::array<unsigned, 4> legal = {upright, side & side >> 1 & AllButLast, upright,
                                         side & side << 1 & AllButFirst};
  const std::array<unsigned, 4> fires = {color2.top | color1.lifted, color1.top | color2.top >> 1,
                                         color1.top | color2.lifted, color1.top | color2.top << 1};
  TwoColourDrops drops;
  for (int rotation = 0; rotation < 4; ++rotation) {
    drops.legal |= spreadColumns[legal[rotation]] << rotation;
    drops.firing |= spreadColumns[legal[rotation] & fires[rotation]] << rotation;
  }
  return drops;
}
