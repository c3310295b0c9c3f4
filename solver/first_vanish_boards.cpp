#include "solver/first_vanish_boards.h"

#include "rules/board_chain.h"

namespace {

void settleWithout(const Bitboard& position, Lanes taken, FirstVanishBoards::Boards& boards) {
  boards.settled = position;
  removeAndSettle(boards.settled, taken);
  boards.vanishesAlone = !vanishingCells(boards.settled).isZero();
}

}  // namespace

const FirstVanishBoards::Boards& FirstVanishBoards::after(Lanes taken) {
  for (int i = 0; i < used_; ++i) {
    if (taken_[i] == taken) return boards_[i];
  }
  Boards& boards = used_ < Kept ? boards_[used_] : spare_;
  if (used_ < Kept) taken_[used_++] = taken;
  settleWithout(*position_, taken, boards);
  return boards;
}
