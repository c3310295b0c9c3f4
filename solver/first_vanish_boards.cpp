#include "solver/first_vanish_boards.h"

#include "field/bitboard_groups.h"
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

void FirstVanishBoards::startAtParent(const Bitboard& parent, int stepLimit) {
  parent_ = &parent;
  stepLimit_ = stepLimit;
  parents_.used = 0;
}

void FirstVanishBoards::startAt(const Bitboard& position, int stepLimit, const RidingPiece* riders,
                                int riderCount) {
  position_ = &position;
  stepLimit_ = stepLimit;
  own_.used = 0;
  riderCount_ = riders != nullptr && parent_ != nullptr ? riderCount : 0;
  riderCells_ = Lanes{};
  for (int i = 0; i < riderCount_; ++i) {
    riders_[i] = riders[i];
    riderCells_ |= cellBit(riders[i].column, riders[i].row);
  }
}

const FirstVanishBoards::Chain& FirstVanishBoards::after(Lanes taken) {
  for (int i = 0; i < own_.used; ++i) {
    if (own_.taken[i] == taken) return own_.chains[i];
  }
  Chain& chain = own_.used < Kept ? own_.chains[own_.used] : spare_;
  if (own_.used < Kept) own_.taken[own_.used++] = taken;
  // The riders must not be taken themselves, and must join nothing on the way.
  if (riderCount_ == 0 || !(taken & riderCells_).isZero() ||
      !ridersStayOut(parentAfter(taken), chain)) {
    fireWithout(*position_, taken, stepLimit_, chain);
  }
  return chain;
}

const FirstVanishBoards::Chain& FirstVanishBoards::parentAfter(Lanes taken) {
  for (int i = 0; i < parents_.used; ++i) {
    if (parents_.taken[i] == taken) return parents_.chains[i];
  }
  Chain& chain = parents_.used < ParentKept ? parents_.chains[parents_.used] : parentSpare_;
  if (parents_.used < ParentKept) parents_.taken[parents_.used++] = taken;
  fireWithout(*parent_, taken, stepLimit_, chain);
  return chain;
}

// The parent's chain with the riders put on top of every board, into `chain`; false when a
// rider joins a group of four on some board (the chain is then not the parent's).
bool FirstVanishBoards::ridersStayOut(const Chain& parentChain, Chain& chain) const {
  const Lanes counted = countedRows();
  for (int i = 0; i < parentChain.boardCount; ++i) {
    Bitboard& board = chain.boards[i];
    board = parentChain.boards[i];
    std::array<Lanes, 2> cells;
    for (int r = 0; r < riderCount_; ++r) {
      std::uint8_t& height = board.heights[riders_[r].column - 1];
      ++height;
      cells[r] = cellBit(riders_[r].column, height);
      board.codes[riders_[r].slot] |= cells[r];
    }
    for (int r = 0; r < riderCount_; ++r) {
      const Lanes mine = board.codes[riders_[r].slot] & counted;
      const Lanes cell = cells[r] & counted;
      const Lanes around = cell.rowsUp<1>() | cell.rowsDown<1>() | cell.columnLeft() |
                           cell.columnRight();
      if ((around & mine).isZero()) continue;  // alone: joins nothing
      if (cellCount(withinThreeSteps(cell, mine)) >= 4) return false;
    }
  }
  chain.boardCount = parentChain.boardCount;
  chain.steps = parentChain.steps;
  return true;
}
