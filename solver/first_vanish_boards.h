#pragma once
// For one position before the last pair: the chains its first vanish leaves behind. Most drops
// of the last pair that make something vanish take the same cells of the position (the group
// of three one of its pieces joins) and differ only in where the other piece ends up. The rest
// of the position is settled and its chain fired once per set of cells taken; a drop then only
// checks that the piece that stayed, always on top of its column, joins no group on the way.

#include <array>

#include "field/bitboard.h"

class FirstVanishBoards {
 public:
  // Every step takes four or more of the 78 cells: no chain has more than 19 steps, so the
  // settled board and one board per further step always fit.
  static constexpr int KeptBoards = FieldCells / 4 + 1;

  // What the position leaves once some of its cells vanished: the settled board and the
  // board after each further step of its own chain, fired up to one step past a limit.
  struct Chain {
    std::array<Bitboard, KeptBoards> boards;
    int boardCount = 0;
    int steps = 0;  // the steps fired after the first vanish
  };

  // Forgets the chains of the previous position; `position` must outlive the calls of after().
  void startAt(const Bitboard& position, int stepLimit) {
    position_ = &position;
    stepLimit_ = stepLimit;
    used_ = 0;
  }

  // The chain of the position once `taken`, some of its own cells, vanished, counted up to
  // one step past the limit given to startAt.
  const Chain& after(Lanes taken);

  // True when the chain stays as it is until the next startAt; a chain handed out once the
  // table is full lasts only until the next call of after().
  bool keeps(const Chain& chain) const { return &chain != &spare_; }

 private:
  static constexpr int Kept = 6;
  const Bitboard* position_ = nullptr;
  int stepLimit_ = 0;
  std::array<Lanes, Kept> taken_{};
  std::array<Chain, Kept> chains_{};
  int used_ = 0;
  Chain spare_;  // for sets of cells met once the table is full
};
