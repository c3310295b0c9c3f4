#pragma once
// A piece of a pair on a board, as the fast solver places it.

// Its column 1-6, its row 1-13 and its colour slot.
struct PairPiece {
  int column;
  int row;
  int slot;
};
