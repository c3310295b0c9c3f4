/*
 * Per-cell group tests on a Bitboard, built from floodFill and anyGroupOfFour: slotAt finds the
 * code slot of a cell, and the other tests flood outward from that cell.
 */
#include "field/bitboard_groups.h"

int slotAt(const Bitboard& board, int column, int row) {
  const Lanes cell = cellBit(column, row);
  for (int slot = 0; slot < CodeSlots; ++slot) {
    if (!(board.codes[slot] & cell).isZero()) return slot;
  }
  return -1;
}

bool hasGroupOfFour(const Bitboard& board) {
  return anyGroupOfFour(board.codes);
}

bool insertionRejected(const Bitboard& board, int column, int startRow) {
  const int slot = slotAt(board, column, startRow);
  // The test works on a copy, so removing the start group leaves the board untouched.
  std::array<Lanes, CodeSlots> others = board.codes;
  if (slot >= 0) {
    // The start group is judged by its own limit and left out of the test of the others.
    const Lanes group = floodFill(cellBit(column, startRow), board.codes[slot] & countedRows());
    // A start group of exactly four passes here; only five or more rejects it.
    if (group.bitCount() >= 5) return true;
    others[slot] = others[slot].without(group);
  }
  return anyGroupOfFour(others);
}

bool groupIsExposed(const Bitboard& board, int column, int row) {
  const int slot = slotAt(board, column, row);
  const Lanes empty = fieldCells().without(occupiedCells(board));
  // For an empty start cell, the area is the empty cells themselves.
  const Lanes area = slot >= 0 ? board.codes[slot] : empty;
  const Lanes group = floodFill(cellBit(column, row), area & fieldCells());
  // rowsDown<2> moves each empty cell two rows down, so a group cell hit there has an empty cell
  // two rows above it.
  return !(group & empty.rowsDown<2>()).isZero();
}
