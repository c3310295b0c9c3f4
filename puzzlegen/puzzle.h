#pragma once
// Puzzles: a start field, its pairs and their stored answer.

#include <cassert>
#include <cstddef>
#include <cstdint>

#include "field/field.h"
#include "field/pair.h"
#include "puzzlegen/pair_sequence.h"

// A puzzle: the answer placements, the start field, and the pair colours. Both sequences are in
// lifting order: entry 0 is the last pair to be played. Up to four pairs need no heap block.
// Readers that want the pairs as a player meets them use the play-order methods below.
struct Puzzle {
  PairSequence<PairPlacement> placements;
  Field field;
  PairSequence<PairColors> colors;
  bool operator==(const Puzzle&) const = default;

  // How many pairs the player drops.
  std::int32_t pairCount() const { return static_cast<std::int32_t>(colors.size()); }
  // The colours of the i-th pair to play; i = 0 is the first pair dropped.
  PairColors pairToPlay(std::int32_t i) const { return colors[liftingIndex(colors.size(), i)]; }
  // Where the i-th pair to play lands in the answer; i = 0 is the first pair dropped.
  PairPlacement placementToPlay(std::int32_t i) const {
    return placements[liftingIndex(placements.size(), i)];
  }

 private:
  // Play order runs against lifting order: the first pair played was the last one lifted.
  static std::size_t liftingIndex(std::size_t size, std::int32_t i) {
    assert(i >= 0 && static_cast<std::size_t>(i) < size);
    return size - 1 - static_cast<std::size_t>(i);
  }
};
