#include "rules/board_chain.h"

#include <bit>

#include "field/bitboard_groups.h"

namespace {

constexpr int OjamaSlot = 4;

// The column words of every code without the rows marked in `removed`, the rows above each
// one moved down. Taking the highest marked row first keeps the lower marks where they were:
//   row      5 4 3 2 1          removed marks row 3
//   w        a b x c d   ->     . a b c d
//   (w & below) keeps rows 1-2, ((w >> 1) & ~below) moves rows 4-5 to rows 3-4.
// Returns the bits still occupied.
unsigned squeezeColumn(std::array<LaneWords, CodeSlots>& words, int column, unsigned removed) {
  std::array<unsigned, CodeSlots> columnWords;
  for (int slot = 0; slot < CodeSlots; ++slot) columnWords[slot] = words[slot][column];
  while (removed != 0) {
    const unsigned below = (1u << (std::bit_width(removed) - 1)) - 1;
    for (unsigned& w : columnWords) w = (w & below) | ((w >> 1) & ~below);
    removed &= below;
  }
  unsigned occupied = 0;
  for (int slot = 0; slot < CodeSlots; ++slot) {
    words[slot][column] = static_cast<std::uint16_t>(columnWords[slot]);
    occupied |= columnWords[slot];
  }
  return occupied;
}

}  // namespace

Lanes vanishingCells(const Bitboard& board) {
  std::array<Lanes, CodeSlots> colors = board.codes;
  colors[OjamaSlot] = Lanes{};  // ojama never forms a group
  const Lanes marks = groupOfFourMarks(colors);
  if (marks.isZero()) return marks;
  const Lanes counted = countedRows();
  Lanes gone;
  for (int slot = 0; slot < OjamaSlot; ++slot) {
    const Lanes seeds = marks & board.codes[slot];
    if (!seeds.isZero()) gone |= floodFill(seeds, board.codes[slot] & counted);
  }
  return gone | ojamaBeside(board, gone);
}

Lanes ojamaBeside(const Bitboard& board, Lanes cells) {
  const Lanes beside =
      cells.rowsUp<1>() | cells.rowsDown<1>() | cells.columnLeft() | cells.columnRight();
  return board.codes[OjamaSlot] & countedRows() & beside;
}

bool removeAndSettle(Bitboard& board, Lanes cells) {
  // Every cell above a removed one, in its column: the removed cells smeared upward.
  Lanes above = cells.rowsUp<1>();
  above |= above.rowsUp<1>();
  above |= above.rowsUp<2>();
  above |= above.rowsUp<4>();
  above |= above.rowsUp<8>();
  const Lanes remaining = occupiedCells(board).without(cells);
  if ((remaining & above).isZero()) {  // only tops removed: nothing falls
    for (Lanes& code : board.codes) code = code.without(cells);
    const LaneWords left = remaining.words();
    for (int column = 0; column < FieldColumns; ++column) {
      board.heights[column] = static_cast<std::uint8_t>(std::bit_width(left[column]));
    }
    return false;
  }
  const LaneWords removed = cells.words();
  std::array<LaneWords, CodeSlots> words;
  for (int slot = 0; slot < CodeSlots; ++slot) words[slot] = board.codes[slot].words();
  for (int column = 0; column < FieldColumns; ++column) {
    if (removed[column] == 0) continue;
    const unsigned occupied = squeezeColumn(words, column, removed[column]);
    board.heights[column] = static_cast<std::uint8_t>(std::bit_width(occupied));
  }
  for (int slot = 0; slot < CodeSlots; ++slot) board.codes[slot] = lanesOf(words[slot]);
  return true;
}

int fireBoardChain(Bitboard& board, int stopAfter) {
  const Lanes first = vanishingCells(board);
  return first.isZero() ? 0 : fireBoardChainFrom(board, first, stopAfter);
}

int fireBoardChainFrom(Bitboard& board, Lanes firstCells, int stopAfter) {
  Lanes gone = firstCells;
  for (int steps = 1;; ++steps) {
    if (steps > stopAfter) return stopAfter + 1;
    if (!removeAndSettle(board, gone)) return steps;
    gone = vanishingCells(board);
    if (gone.isZero()) return steps;
  }
}
