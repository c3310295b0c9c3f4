#pragma once
// Collecting puzzles: a chain search, the puzzles of every chain field it finds, and the answer
// count of each, counted on several threads.

#include <cstdint>
#include <vector>

#include "chaingen/chain_search.h"
#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "random/random_source.h"

// One collected puzzle: the chain field it was lifted from, the puzzle, its answer count.
struct CollectedPuzzle {
  Field chainField;
  Puzzle puzzle;
  std::int64_t answers = 0;
  int extraPieces = 0;  // designed puzzles: the pieces the designer added to the start field
};

struct CollectSettings {
  std::int32_t turns = 1;  // pairs per puzzle
  bool unique = false;     // keep only the puzzles with exactly one answer
  bool realRules = false;  // search, generate and count under the real rules
  unsigned threads = 1;    // threads counting answers; the result does not depend on it
};

// Runs the search as set up in `search` (its realRules set from the settings), then generates
// the puzzles of each chain field found, in their order, with draws from `random` in the same
// order on any number of threads, and counts their answers, each for its goal (the chain its
// chain field fires). The puzzles come in field order, each field's in generation order. With the
// search's varied mode on, a puzzle whose start field an earlier puzzle kept has already is left
// out, so that no start field comes twice.
std::vector<CollectedPuzzle> collectPuzzles(ChainFieldGenerator& search,
                                            const CollectSettings& settings, RandomSource& random);
