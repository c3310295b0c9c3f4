#pragma once
// Falling pairs and puzzles.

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
struct Puzzle {
  PairSequence<PairPlacement> placements;
  Field field;
  PairSequence<PairColors> colors;
  bool operator==(const Puzzle&) const = default;
};

// Drops one pair onto the tops of the columns as the player would place it. False (field
// unchanged) when a piece would land outside the field.
bool dropPair(Field& field, PairPlacement placement, PairColors colors);
