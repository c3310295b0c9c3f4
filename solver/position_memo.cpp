#include "solver/position_memo.h"

#include <bit>
#include <cstring>

void PositionMemo::start(std::size_t positions) {
  const std::size_t wanted = std::bit_ceil(std::max<std::size_t>(2 * positions, 64));
  if (entries_.size() < wanted) {
    entries_.assign(wanted, Entry{});
    search_ = 0;
  }
  if (++search_ == 0) {  // the stamps wrapped: clear once
    for (Entry& entry : entries_) entry.search = 0;
    search_ = 1;
  }
  used_ = 0;
  limit_ = entries_.size() / 2;
}

std::int64_t* PositionMemo::slotOf(const Bitboard& board, bool& found) {
  Key key;
  for (int slot = 0; slot < 4; ++slot) {
    const LaneWords words = board.codes[slot].words();
    std::memcpy(&key[2 * slot], words.data(), sizeof(words));
  }
  std::uint64_t hash = 0;
  for (const std::uint64_t word : key) hash = (hash ^ word) * 0x9E3779B97F4A7C15u;
  const std::size_t mask = entries_.size() - 1;
  for (std::size_t index = (hash ^ (hash >> 29)) & mask;; index = (index + 1) & mask) {
    Entry& entry = entries_[index];
    if (entry.search != search_) {
      found = false;
      if (used_ >= limit_) return nullptr;
      ++used_;
      entry.key = key;
      entry.search = search_;
      return &entry.count;
    }
    if (entry.key == key) {
      found = true;
      return &entry.count;
    }
  }
}
