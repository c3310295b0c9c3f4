#include "solver/first_vanish_boards.h"

#include "rules/board_chain.h"

namespace {

void fireWithout(const Bitboard& position, Lanes taken, int stepLimit,
                 FirstVanishBoards::Chain& chain) {
  chain.boards[0] = position;
  removeAndSettle(chain.boards[0], taken);
  chain.boardCount = 1;
  chain.steps = 0;
  while (chain.steps <= stepLimit) {
    const Bitboard& last = chain.boards[chain.boardCount - 1];
    const Lanes cells = vanishingCells(last);
    if (cells.isZero()) return;
    Bitboard& next = chain.boards[chain.boardCount];
    next = last;
    removeAndSettle(next, cells);
    ++chain.boardCount;
    ++chain.steps;
  }
}

}  // namespace

const FirstVanishBoards::Chain& FirstVanishBoards::after(Lanes taken) {
  for (int i = 0; i < used_; ++i) {
    if (taken_[i] == taken) return chains_[i];
  }
  Chain& chain = used_ < Kept ? chains_[used_] : spare_;
  if (used_ < Kept) taken_[used_++] = taken;
  fireWithout(*position_, taken, stepLimit_, chain);
  return chain;
}
