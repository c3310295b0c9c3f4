#pragma once
// The pair extraction as sequences of placement indices: which pairs a puzzle lifts, without
// the puzzle itself. The generator finds them all, puts them into their final order, and only
// then builds each puzzle, once, where it ends up.

#include <array>
#include <cstdint>
#include <vector>

#include "field/field.h"
#include "puzzlegen/puzzle.h"

// Appends turnCount placement indices (0-10) per sequence for every puzzle extractPairs makes
// at depth 0, in the same order. False, appending nothing, for a turn count outside 1-64 or a
// field that is not settled or holds a code that has no slot.
bool findPairSequences(const Field& field, int turnCount, std::vector<std::uint8_t>& sequences);

// Builds the puzzle of one sequence found on a field, as extractPairs appends it.
class SequenceLifter {
 public:
  explicit SequenceLifter(const Field& field);

  // Writes the turnCount placements and colours of the sequence, and the index in
  // Field::cells of each piece lifted (2 * turnCount): emptied in a copy of the field, they
  // leave the puzzle's field.
  void lift(const std::uint8_t* sequence, int turnCount, PairPlacement* placements,
            PairColors* colors, std::uint8_t* cells) const;

 private:
  const Field& field_;
  std::array<std::uint8_t, FieldColumns> fieldHeights_{};
};
