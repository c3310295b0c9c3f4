#include "solver/first_vanish_boards.h"

#include <cassert>

#include "field/bitboard_groups.h"
#include "rules/board_chain.h"
#include "solver/landing_marks.h"

namespace {

// The boards of the position's chain once `taken` vanished (the chain's joining entries are
// left to the caller to forget).
void fireWithout(const Bitboard& position, Lanes taken, int stepLimit,
                 FirstVanishBoards::Chain& chain) {
  chain.boards[0] = position;
  removeAndSettle(chain.boards[0], taken);
  chain.boardCount = 1;
  chain.steps = 0;
  chain.parent = -1;
  while (chain.steps <= stepLimit) {
    const Bitboard& last = chain.boards[chain.boardCount - 1];
    const Lanes cells = vanishingCells(last);
    if (cells.isZero()) return;
    assert(chain.boardCount < FirstVanishBoards::KeptBoards && "a step takes four cells or more");
    Bitboard& next = chain.boards[chain.boardCount];
    next = last;
    removeAndSettle(next, cells);
    ++chain.boardCount;
    ++chain.steps;
  }
}

// True when a piece of the slot put on top of `column` of the board joins a group of four.
bool joinsGroupOnTop(const Bitboard& board, int column, int slot) {
  const int row = board.heights[column - 1] + 1;
  if (row >= FieldRows) return false;
  const Lanes cell = cellBit(column, row);
  const Lanes mine = board.codes[slot] & countedRows();
  const Lanes around = cell.rowsDown<1>() | cell.columnLeft() | cell.columnRight();
  if ((around & mine).isZero()) return false;
  return cellCount(withinThreeSteps(cell, mine | cell)) >= VanishingGroup;
}

// The joining entry of one board: the firing columns of the slot's pieces, on top and lifted.
FirstVanishBoards::JoiningEntry joiningOn(const Bitboard& board, int slot) {
  const FiringColumns columns =
      firingColumns(landingCells(board), landingMarks(board.codes[slot]).fires);
  return static_cast<FirstVanishBoards::JoiningEntry>(
      columns.top | (columns.lifted << FirstVanishBoards::LiftedShift));
}

}  // namespace

void FirstVanishBoards::startAtParent(const Bitboard& parent, int stepLimit) {
  parent_ = &parent;
  stepLimit_ = stepLimit;
  parents_.used = 0;
}

void FirstVanishBoards::startAt(const Bitboard& position, int stepLimit, const PairPiece* riders,
                                int riderCount) {
  assert(riderCount >= 0 && riderCount <= 2 && (riderCount == 0 || riders != nullptr));
  position_ = &position;
  stepLimit_ = stepLimit;
  own_.used = 0;
  ridersChecked_ = 0;
  ridersOut_ = 0;
  riderCount_ = riders != nullptr && parent_ != nullptr ? riderCount : 0;
  riderCells_ = Lanes{};
  riderColumns_ = 0;
  riderSlots_ = 0;
  for (int i = 0; i < riderCount_; ++i) {
    assert(riders[i].slot >= 0 && riders[i].slot < ColourSlots);
    riders_[i] = riders[i];
    riderCells_ |= cellBit(riders[i].column, riders[i].row);
    riderColumns_ |= 1u << (riders[i].column - 1);
    riderSlots_ |= 1u << riders[i].slot;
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
        assert(height < FieldRows && "a rider sits no higher on the chain than on the parent");
        ++height;
        board.codes[riders_[r].slot] |= cellBit(riders_[r].column, height);
      }
    }
    chain.boardCount = ridden.boardCount;
    chain.steps = ridden.steps;
    chain.parent = place;
  } else {
    fireWithout(*position_, taken, stepLimit_, chain);
  }
  chain.joiningKnown_ = 0;
  return chain;
}

// The entries are worked out once and kept with the chain (see Chain::joining_).
const FirstVanishBoards::JoiningEntries& FirstVanishBoards::workOutJoining(const Chain& chain,
                                                                           int slot) {
  JoiningEntries& entries = chain.joining_[slot];
  chain.joiningKnown_ |= 1u << slot;
  if (chain.parent < 0 || ((riderSlots_ >> slot) & 1u) != 0) {
    for (int i = 0; i < chain.boardCount; ++i) entries[i] = joiningOn(chain.boards[i], slot);
    return entries;
  }
  // Riding on the parent's chain with no rider of this colour: a piece joins what it joins on
  // the parent's board, landing a row higher in the column of one rider (the rider, of another
  // colour, joins nothing), so there the parent's lifted bit says; above two riders it is
  // looked at on the board itself. One rider in each of columns 2 and 4:
  //   columns                      6 5 4 3 2 1
  //   parent's top                 0 1 0 0 1 1
  //   parent's lifted (>> 8)       0 0 1 0 1 0
  //   riders' columns              0 0 1 0 1 0
  //   top here                     0 1 1 0 1 1    top outside the riders' columns, lifted in them
  assert(riderCount_ == 2 && chain.parent < parents_.used);
  const JoiningEntries& parentJoining = joiningColumns(parents_.chains[chain.parent], slot);
  const bool stacked = riders_[0].column == riders_[1].column;
  const unsigned riderColumns = riderColumns_;
  const unsigned lifted = stacked ? 0u : riderColumns;
  for (int i = 0; i < chain.boardCount; ++i) {
    const unsigned entry = parentJoining[i];
    unsigned top = (entry & ~riderColumns) | ((entry >> LiftedShift) & lifted);
    if (stacked && joinsGroupOnTop(chain.boards[i], riders_[0].column, slot)) {
      top |= 1u << (riders_[0].column - 1);
    }
    entries[i] = static_cast<JoiningEntry>(top);
  }
  return entries;
}

int FirstVanishBoards::parentChainAfter(Lanes taken) {
  assert(parent_ != nullptr);
  for (int i = 0; i < parents_.used; ++i) {
    if (parents_.taken[i] == taken) return i;
  }
  if (parents_.used == ParentKept) return -1;
  const int place = parents_.used++;
  parents_.taken[place] = taken;
  Chain& chain = parents_.chains[place];
  fireWithout(*parent_, taken, stepLimit_, chain);
  chain.joiningKnown_ = 0;
  return place;
}

bool FirstVanishBoards::ridersStayOutOf(int place) {
  const std::uint32_t bit = 1u << place;
  if ((ridersChecked_ & bit) == 0) {
    ridersChecked_ |= bit;
    const Chain& ridden = parents_.chains[place];
    bool out = true;
    if (riders_[0].slot != riders_[1].slot) {
      // Riders of two colours join each only what it joins on the parent's board, the upper
      // one of two in a column a row higher.
      const bool stacked = riders_[0].column == riders_[1].column;
      const auto& lower = joiningColumns(ridden, riders_[0].slot);
      const auto& upper = joiningColumns(ridden, riders_[1].slot);
      const unsigned lowerBit = 1u << (riders_[0].column - 1);
      const unsigned upperBit = 1u << (riders_[1].column - 1 + (stacked ? LiftedShift : 0));
      for (int i = 0; out && i < ridden.boardCount; ++i) {
        out = (lower[i] & lowerBit) == 0 && (upper[i] & upperBit) == 0;
      }
    } else {
      for (int i = 0; out && i < ridden.boardCount; ++i)
        out = !ridersOfOneColourJoin(ridden.boards[i]);
    }
    if (out) ridersOut_ |= bit;
  }
  return (ridersOut_ & bit) != 0;
}

// For two riders of one colour: true when, put on top of the board (the second above the first
// where they share a column), they join a group of four. Apart, they may still meet through a
// group of the board; touching no piece of the board, they make a group of two at most.
bool FirstVanishBoards::ridersOfOneColourJoin(const Bitboard& board) const {
  const Lanes counted = countedRows();
  const int lowerColumn = riders_[0].column;
  const int upperColumn = riders_[1].column;
  const int lift = lowerColumn == upperColumn ? 1 : 0;
  const Lanes lower = cellBit(lowerColumn, board.heights[lowerColumn - 1] + 1) & counted;
  const Lanes upper = cellBit(upperColumn, board.heights[upperColumn - 1] + 1 + lift) & counted;
  const Lanes pieces = board.codes[riders_[0].slot] & counted;
  const Lanes riders = lower | upper;
  const Lanes around =
      riders.rowsUp<1>() | riders.rowsDown<1>() | riders.columnLeft() | riders.columnRight();
  if ((around & pieces).isZero()) return false;
  const Lanes mine = pieces | riders;
  return cellCount(withinThreeSteps(lower, mine)) >= VanishingGroup ||
         cellCount(withinThreeSteps(upper, mine)) >= VanishingGroup;
}
