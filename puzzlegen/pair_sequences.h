#pragma once
// The pair extraction as sequences of lifted pairs: which pairs a puzzle lifts and from which
// cells, without the puzzle itself. The generator finds them all, puts them into their final
// order, and only then builds each puzzle, once, where it ends up.

#include <cstdint>
#include <vector>

#include "field/field.h"
#include "puzzlegen/pair_placements.h"
#include "puzzlegen/puzzle.h"

// One pair of a sequence: its placement index (0-10) and the cells of its first and second
// piece, as indices into Field::cells of the field the sequence was found on.
struct LiftedPair {
  std::uint8_t placement = 0;
  std::uint8_t firstCell = 0;
  std::uint8_t secondCell = 0;
};

// Appends turnCount pairs per sequence for every puzzle extractPairsPlain makes at depth 0, in
// the same order. False, appending nothing, for a turn count outside 1-64 or a field that is not
// settled or holds a code that has no slot.
bool findPairSequences(const Field& field, int turnCount, std::vector<LiftedPair>& sequences);

// The placement and colours extractPairsPlain records for a pair found on `field`.
inline void describePair(const Field& field, LiftedPair pair, PairPlacement& placement,
                         PairColors& colors) {
  placement = {placementColumns[pair.placement], placementHorizontal[pair.placement]};
  colors = {field.cells[pair.firstCell], field.cells[pair.secondCell]};
}
