#include "solver/first_vanish_boards.h"

#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "solver/landing_marks.h"

namespace {

void fireWithout(const Bitboard& position, Lanes taken, int stepLimit,
                 FirstVanishBoards::Chain& chain) {
  chain.boards[0] = position;
  removeAndSettle(chain.boards[0], taken);
  chain.boardCount = 1;
  chain.steps = 0;
  chain.joiningKnown = 0;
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
  ridersChecked_ = 0;
  ridersOut_ = 0;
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
  const int place =
      riderCount_ > 0 && (taken & riderCells_).isZero() ? parentChainAfter(taken) : -1;
  if (place >= 0 && ridersStayOutOf(place)) {
    const Chain& ridden = parents_.chains[place];
    for (int i = 0; i < ridden.boardCount; ++i) {
      Bitboard& board = chain.boards[i];
      board = ridden.boards[i];
      for (int r = 0; r < riderCount_; ++r) {
        std::uint8_t& height = board.heights[riders_[r].column - 1];
        ++height;
        board.codes[riders_[r].slot] |= cellBit(riders_[r].column, height);
      }
    }
    chain.boardCount = ridden.boardCount;
    chain.steps = ridden.steps;
    chain.joiningKnown = 0;
  } else {
    fireWithout(*position_, taken, stepLimit_, chain);
  }
  return chain;
}

int FirstVanishBoards::parentChainAfter(Lanes taken) {
  for (int i = 0; i < parents_.used; ++i) {
    if (parents_.taken[i] == taken) return i;
  }
  if (parents_.used == ParentKept) return -1;
  const int place = parents_.used++;
  parents_.taken[place] = taken;
  fireWithout(*parent_, taken, stepLimit_, parents_.chains[place]);
  return place;
}

bool FirstVanishBoards::ridersStayOutOf(int place) {
  const std::uint32_t bit = 1u << place;
  if ((ridersChecked_ & bit) == 0) {
    ridersChecked_ |= bit;
    const Chain& ridden = parents_.chains[place];
    bool out = true;
    for (int i = 0; out && i < ridden.boardCount; ++i) out = !riderJoins(ridden.boards[i]);
    if (out) ridersOut_ |= bit;
  }
  return (ridersOut_ & bit) != 0;
}

// True when a rider put on top of the board (after the riders below it) joins a group of four.
bool FirstVanishBoards::riderJoins(const Bitboard& board) const {
  const Lanes counted = countedRows();
  std::array<Lanes, 2> cells{};
  for (int r = 0; r < riderCount_; ++r) {
    const bool onTheOther = r == 1 && riders_[0].column == riders_[1].column;
    const int row = board.heights[riders_[r].column - 1] + 1 + (onTheOther ? 1 : 0);
    cells[r] = cellBit(riders_[r].column, row) & counted;
  }
  for (int r = 0; r < riderCount_; ++r) {
    Lanes mine = board.codes[riders_[r].slot];
    for (int other = 0; other < riderCount_; ++other) {
      if (riders_[other].slot == riders_[r].slot) mine |= cells[other];
    }
    mine &= counted;
    const Lanes cell = cells[r];
    const Lanes around =
        cell.rowsUp<1>() | cell.rowsDown<1>() | cell.columnLeft() | cell.columnRight();
    if ((around & mine).isZero()) continue;  // alone: joins nothing
    if (cellCount(withinThreeSteps(cell, mine)) >= 4) return true;
  }
  return false;
}

const std::array<std::uint8_t, FirstVanishBoards::KeptBoards>&
FirstVanishBoards::Chain::joiningColumns(int slot) const {
  if (((joiningKnown >> slot) & 1u) == 0) {
    joiningKnown |= 1u << slot;
    for (int i = 0; i < boardCount; ++i) {
      joining[slot][i] = static_cast<std::uint8_t>(
          firingColumns(boards[i], landingMarks(boards[i].codes[slot]).fires).top);
    }
  }
  return joining[slot];
}
