#pragma once
// The answer counts of positions already searched, so that a position reached again by pairs
// placed in another order is counted once. A fixed table sized before the search: no
// allocation while it runs, and a new search forgets the old one without clearing the table.

#include <array>
#include <cstdint>
#include <vector>

#include "field/bitboard.h"

class PositionMemo {
 public:
  // Forgets every position and makes room for about `positions` of them.
  void start(std::size_t positions);

  // The count slot of the board's position: `found` tells whether it holds the count already;
  // otherwise the slot is the position's, to be written once counted. Null when the table is
  // full (the position is then simply not remembered).
  std::int64_t* slotOf(const Bitboard& board, bool& found);

 private:
  // Only the colours: ojama never moves before the last pair, and heights follow the pieces.
  using Key = std::array<std::uint64_t, 8>;
  struct Entry {
    Key key{};
    std::int64_t count = 0;
    std::uint32_t search = 0;  // the search that wrote it; others' entries count as empty
  };

  std::vector<Entry> entries_;
  std::uint32_t search_ = 0;
  std::size_t used_ = 0;
  std::size_t limit_ = 0;
};
