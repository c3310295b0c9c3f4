#pragma once
// For one position before the last pair: the chains its first vanish leaves behind. Most drops
// of the last pair that make something vanish take the same cells of the position (the group
// of three one of its pieces joins) and differ only in where the other piece ends up. The rest
// of the position is settled and its chain fired once per set of cells taken; a drop then only
// checks that the piece that stayed, always on top of its column, joins no group on the way.
//
// The positions before the last pair are mostly the same parent position with the pair before
// it put on top in one way or another. Pieces on top of their columns only ride along while the
// rest of a chain falls: as long as they join no group, the chain is the parent's with them on
// top. So the chains are fired on the parent, once for all its children, and a child only puts
// its riding pieces on each board and checks that they join nothing.

#include <array>
#include <cassert>
#include <cstdint>

#include "field/bitboard.h"
#include "solver/pair_piece.h"

class FirstVanishBoards {
 public:
  // Every step takes four or more of the 78 cells: no chain has more than 19 steps, so the
  // settled board and one board per further step always fit.
  static constexpr int KeptBoards = FieldCells / 4 + 1;
  static constexpr int ColourSlots = codeSlot(Ojama);  // the colour slots come before ojama's

  // A joining entry: where a piece of one colour put on a board joins a group of four at once,
  // as two column masks in one word, the upper one shifted by LiftedShift:
  //   bit      15 14 13 12 11 10  9  8   7  6  5  4  3  2  1  0
  //            .  .  lifted (col 6..1)   .  .  top (col 6..1)
  // `top` for a piece on top of the column, `lifted` for one a row higher (the upper piece of an
  // upright pair).
  using JoiningEntry = std::uint16_t;
  static constexpr int LiftedShift = 8;
  using JoiningEntries = std::array<JoiningEntry, KeptBoards>;

  // What the position leaves once some of its cells vanished: the settled board and the
  // board after each further step of its own chain, fired up to one step past a limit.
  class Chain {
   public:
    std::array<Bitboard, KeptBoards> boards;
    int boardCount = 0;
    int steps = 0;    // the steps fired after the first vanish
    int parent = -1;  // the place of the parent's chain it is (with the riders on top), or -1

   private:
    friend class FirstVanishBoards;
    // The joining entries of the boards per colour slot, worked out by joiningColumns when
    // first asked for: a cache that the table keeps with the chain and fills for readers that
    // hold the chain read-only, hence mutable. Nothing else writes it.
    mutable std::array<JoiningEntries, ColourSlots> joining_;
    mutable unsigned joiningKnown_ = 0;  // bit s: the entries of slot s are worked out
  };

  // Forgets the chains of the previous parent; `parent` must outlive the positions that
  // follow from it.
  void startAtParent(const Bitboard& parent, int stepLimit);

  // Forgets the chains of the previous position; `position` must outlive the calls of after().
  // With riders (the two pieces of a pair, the lower first where they share a column), the
  // position is the parent given to startAtParent with them put on top; without, it stands
  // alone.
  void startAt(const Bitboard& position, int stepLimit, const PairPiece* riders = nullptr,
               int riderCount = 0);

  // The chain of the position once `taken`, some of its own cells, vanished, counted up to
  // one step past the limit given to startAt.
  const Chain& after(Lanes taken);

  // Entry i: the joining entry of a piece of the colour slot (0-3) put on board i of the chain
  // (one after() gave). On a chain that rides on a parent's only `top` is worked out. The
  // entries of a chain of the parent's serve every position that rides on it.
  const JoiningEntries& joiningColumns(const Chain& chain, int slot) {
    assert(slot >= 0 && slot < ColourSlots);
    if ((chain.joiningKnown_ >> slot) & 1u) return chain.joining_[slot];
    return workOutJoining(chain, slot);
  }

  // True when the chain stays as it is until the next startAt; a chain handed out once the
  // table is full lasts only until the next call of after().
  bool keeps(const Chain& chain) const { return &chain != &spare_; }

 private:
  // The chains of one position, by the cells taken.
  template <int Size>
  struct Table {
    std::array<Lanes, Size> taken{};
    std::array<Chain, Size> chains{};
    int used = 0;
  };

  const JoiningEntries& workOutJoining(const Chain& chain, int slot);
  int parentChainAfter(Lanes taken);
  bool ridersStayOutOf(int place);
  bool ridersOfOneColourJoin(const Bitboard& board) const;

  static constexpr int Kept = 6;
  static constexpr int ParentKept = 12;
  static_assert(ParentKept <= 32, "ridersChecked_ holds a bit per place");
  const Bitboard* position_ = nullptr;
  const Bitboard* parent_ = nullptr;
  int stepLimit_ = 0;
  std::array<PairPiece, 2> riders_{};
  int riderCount_ = 0;
  Lanes riderCells_;
  unsigned riderColumns_ = 0;  // bit c - 1: a rider is in column c
  unsigned riderSlots_ = 0;    // bit s: a rider is of colour slot s
  Table<Kept> own_;
  Table<ParentKept> parents_;
  std::uint32_t ridersChecked_ = 0;  // by place in the parent's table: checked for this position
  std::uint32_t ridersOut_ = 0;      // and found to stay out
  Chain spare_;                      // for sets of cells met once the table is full
};
