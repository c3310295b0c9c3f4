#include "solver/position_memo.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace {

constexpr std::size_t MinEntries = 64;
constexpr std::size_t MaxEntries = 2 * PositionMemo::MaxPositions;  // kept at most half full
constexpr std::uint64_t GoldenRatio64 = 0x9E3779B97F4A7C15u;  // 2^64 / phi, odd: mixes the bits

}  // namespace

void PositionMemo::start() {
  if (entries_.empty()) entries_.assign(MinEntries, Entry{});
  if (++search_ == 0) {  // the stamps wrapped: clear once
    for (Entry& entry : entries_) entry.search = 0;
    search_ = 1;
  }
  used_ = 0;
}

PositionMemo::Lookup PositionMemo::lookUp(const Bitboard& board) const {
  assert(search_ != 0 && "start() comes first");
  Lookup position;
  static_assert(sizeof(Key) == KeyColours * sizeof(LaneWords));
  for (int slot = 0; slot < KeyColours; ++slot) {
    const LaneWords words = board.codes[slot].words();
    std::memcpy(&position.key[2 * slot], words.data(), sizeof(words));
  }
  position.hash = hashOf(position.key);
  const Entry& entry = entries_[indexFor(position.key, position.hash)];
  position.found = entry.search == search_;
  if (position.found) position.count = entry.count;
  return position;
}

void PositionMemo::remember(const Lookup& position, std::int64_t count) {
  std::size_t index = indexFor(position.key, position.hash);
  if (entries_[index].search != search_) {
    if (used_ >= capacity()) {
      if (entries_.size() >= MaxEntries) return;
      grow();
      index = indexFor(position.key, position.hash);
    }
    ++used_;
  }
  Entry& entry = entries_[index];
  entry.key = position.key;
  entry.search = search_;
  entry.count = count;
}

std::uint64_t PositionMemo::hashOf(const Key& key) {
  std::uint64_t hash = 0;
  for (const std::uint64_t word : key) hash = (hash ^ word) * GoldenRatio64;
  return hash;
}

std::size_t PositionMemo::indexFor(const Key& key, std::uint64_t hash) const {
  // The table's size is a power of two, and at most half of it is used: an empty entry ends
  // every probe.
  assert(std::has_single_bit(entries_.size()) && used_ <= capacity());
  const std::size_t mask = entries_.size() - 1;
  // The multiply mixes upwards, so the high bits are folded onto the low ones the mask keeps.
  for (std::size_t index = (hash ^ (hash >> 29)) & mask;; index = (index + 1) & mask) {
    const Entry& entry = entries_[index];
    if (entry.search != search_ || entry.key == key) return index;
  }
}

// Twice the entries; this search's positions are put in again, others' are dropped.
void PositionMemo::grow() {
  std::vector<Entry> old(2 * entries_.size());
  old.swap(entries_);
  for (const Entry& entry : old) {
    if (entry.search != search_) continue;
    entries_[indexFor(entry.key, hashOf(entry.key))] = entry;
  }
}
