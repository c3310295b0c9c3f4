#include "rules/board_chain.h"

#include <bit>

#include "field/bitboard_groups.h"

namespace {

constexpr int OjamaSlot = 4;

// Lanes 0-5 with only row `row` (0-based) set, for rows 0-12.
constexpr auto rowWords = [] {
  std::array<LaneWords, FieldRows> table{};
  for (int row = 0; row < FieldRows; ++row) {
    for (int column = 0; column < FieldColumns; ++column) {
      table[row][column] = static_cast<std::uint16_t>(1u << row);
    }
  }
  return table;
}();

// Takes row `row` (0-based) out of every column where `cells` marks it and moves the pieces
// above it down by one, in every column and code at once. In a marked lane, the mark times
// 0xFFFF (lane-wise, wrapping) is the mask of that row and all above it; in an unmarked lane it
// is zero, so the lane keeps its bits:
//   row               5 4 3 2 1
//   mark              0 0 1 0 0    (times 0xFFFF:)
//   from              1 1 1 0 0
//   w                 a b x c d
//   w without from    . . . c d
//   (w >> 1) & from   . a b . .    together: . a b c d
void takeOutRow(std::array<Lanes, CodeSlots>& codes, Lanes cells, int row) {
  const Lanes mark = cells & lanesOf(rowWords[row]);
  const Lanes from = mark.timesLanes(lanesOf({0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
  for (Lanes& code : codes) code = code.without(from) | (code.rowsDown<1>() & from);
}

void setHeights(Bitboard& board, Lanes occupied) {
  const LaneWords left = occupied.words();
  for (int column = 0; column < FieldColumns; ++column) {
    board.heights[column] = static_cast<std::uint8_t>(std::bit_width(left[column]));
  }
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
    setHeights(board, remaining);
    return false;
  }
  // Highest row first, so that the marks of the rows below stay where they are.
  const LaneWords removed = cells.words();
  unsigned rows = 0;
  for (int column = 0; column < FieldColumns; ++column) rows |= removed[column];
  std::array<Lanes, CodeSlots> codes = board.codes;  // kept in registers while rows go
  while (rows != 0) {
    const int row = std::bit_width(rows) - 1;
    takeOutRow(codes, cells, row);
    rows &= ~(1u << row);
  }
  board.codes = codes;
  setHeights(board, occupiedCells(board));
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
