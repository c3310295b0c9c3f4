#pragma once
// For one position before the last pair: the boards its first vanish leaves. Most drops of the
// last pair that make something vanish take the same cells of the position (the group of three
// one of its pieces joins), and differ only in where the other piece ends up; the settled rest
// is worked out once per set of cells taken, and the piece that stayed is put back on top.

#include <array>

#include "field/bitboard.h"

class FirstVanishBoards {
 public:
  struct Boards {
    Bitboard settled;            // the position without the cells taken, settled
    bool vanishesAlone = false;  // the settled board holds a group of four by itself
  };

  // Forgets the boards of the previous position; `position` must outlive the calls of after().
  void startAt(const Bitboard& position) {
    position_ = &position;
    used_ = 0;
  }

  // The position once `taken`, some of its own cells, vanished and the rest settled.
  const Boards& after(Lanes taken);

 private:
  static constexpr int Kept = 6;
  const Bitboard* position_ = nullptr;
  std::array<Lanes, Kept> taken_{};
  std::array<Boards, Kept> boards_{};
  int used_ = 0;
  Boards spare_;  // for sets of cells met once the table is full
};
