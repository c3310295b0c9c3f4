#pragma once
// The answer counts of positions already searched, so that a position reached again by pairs
// placed in another order is counted once. An open-addressed table that grows with the
// positions a search remembers, up to MaxPositions: a search that meets few positions keeps a
// small table, and a new search forgets the old one without clearing the table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "field/bitboard.h"

class PositionMemo {
 public:
  // The most positions one search remembers; past them a position is simply searched again.
  static constexpr std::size_t MaxPositions = std::size_t{1} << 20;

  // Only the colours, each mask as its two 64-bit halves: ojama never moves before the last
  // pair, and heights follow the pieces.
  static constexpr int KeyColours = codeSlot(Ojama);  // the colour slots come before ojama's
  using Key = std::array<std::uint64_t, 2 * KeyColours>;

  // A position looked up: its key, and the count remembered for it when `found`.
  struct Lookup {
    Key key;
    std::uint64_t hash = 0;
    bool found = false;
    std::int64_t count = 0;
  };

  // Forgets every position.
  void start();

  // What is remembered of the board's position.
  Lookup lookUp(const Bitboard& board) const;

  // Remembers the count of a position looked up in this search (again when listing: the same
  // count). Grows the table when it is half full; past MaxPositions it remembers no more.
  void remember(const Lookup& position, std::int64_t count);

  // The positions the table has room for without growing.
  std::size_t capacity() const { return entries_.size() / 2; }

 private:
  struct Entry {
    Key key{};
    std::int64_t count = 0;
    std::uint32_t search = 0;  // the search that wrote it; others' entries count as empty
  };

  static std::uint64_t hashOf(const Key& key);
  // The index of the key's entry, or of the empty one where it goes.
  std::size_t indexFor(const Key& key, std::uint64_t hash) const;
  void grow();

  std::vector<Entry> entries_;
  std::uint32_t search_ = 0;
  std::size_t used_ = 0;
};
