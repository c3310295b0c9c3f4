#pragma once
// Collecting designed puzzles: a chain search, then the designer on every chain field it finds,
// the fields shared out among several threads.

#include <vector>

#include "chaingen/chain_search.h"
#include "collect/collected_puzzles.h"
#include "random/random_source.h"

// Runs the search as set up in `search` (its realRules set from the settings), generates the
// lifts of each chain field found, in their order, with draws from `random` (the draws of
// collectPuzzles), and designs one-answer puzzles from them (design/puzzle_designer.h), field i
// on thread i % threads, each with a solver of its own, so the result is the same on any number
// of threads. The puzzles come in field order, each field's as the designer orders them; each
// has one answer, and a puzzle whose start field an earlier one has, or that is a near twin of
// an earlier one (design/puzzle_taste.h), is left out.
std::vector<CollectedPuzzle> collectDesignedPuzzles(ChainFieldGenerator& search,
                                                    const CollectSettings& settings,
                                                    RandomSource& random);
