#pragma once
// Falling pairs and puzzles.

#include <cstddef>
#include <cstdint>

#include "field/field.h"
#include "puzzlegen/pair_sequence.h"

// Where one falling pair lands: the column of its first piece, and where the second lies:
// 0 directly below, 1 in the column to the right, 2 directly above, 3 in the column to the left.
struct PairPlacement {
  std::int32_t column = 0;
  std::int32_t rotation = 0;
  bool operator==(const PairPlacement&) const = default;
};

// The colours of one falling pair, first piece then second.
struct PairColors {
  CellCode color1 = Empty;
  CellCode color2 = Empty;
  bool operator==(const PairColors&) const = default;
};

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
    return size - 1 - static_cast<std::size_t>(i);
  }
};

// Drops one pair onto the tops of the columns as the player would place it. False (field
// unchanged) when a piece would land outside the field.
bool dropPair(Field& field, PairPlacement placement, PairColors colors);
