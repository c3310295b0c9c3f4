#pragma once
// The game's vanishing on a Bitboard, for the searches: the same steps as fireChain(Field&) of
// rules/vanishing.h, which is its plain twin.

#include "field/bitboard.h"

// The cells that vanish now: the groups of four or more pieces of one colour within rows 1-12
// and the ojama in rows 1-12 next to them; zero when nothing vanishes.
Lanes vanishingCells(const Bitboard& board);

// The ojama in rows 1-12 next to the cells: what vanishes along with them.
inline Lanes ojamaBeside(const Bitboard& board, Lanes cells) {
  constexpr int OjamaSlot = 4;
  const Lanes beside =
      cells.rowsUp<1>() | cells.rowsDown<1>() | cells.columnLeft() | cells.columnRight();
  return board.codes[OjamaSlot] & countedRows() & beside;
}

// Empties the cells of a settled board and lets the pieces above them fall; heights follow.
// True when some piece fell (otherwise nothing new can touch, and the chain is over).
bool removeAndSettle(Bitboard& board, Lanes cells);

// Fires the chain of a settled board in place and returns its length; once the chain passes
// `stopAfter` steps it returns stopAfter + 1 at once, and the board is left unspecified.
int fireBoardChain(Bitboard& board, int stopAfter);

// fireBoardChain when the cells of the first step are known already (not zero).
int fireBoardChainFrom(Bitboard& board, Lanes firstCells, int stopAfter);
