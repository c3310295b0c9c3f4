#pragma once
// Collecting designed puzzles: the designer on every chain field of a list (or of a search),
// the one owner of the one-answer collection for the command line and the window alike: one
// loop over the fields, one rule for the puzzles kept.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "chaingen/chain_search.h"
#include "collect/collected_puzzles.h"
#include "field/field.h"
#include "random/random_source.h"

// What a caller watching a collection is told, and how it stops one. Each may be left unset.
struct DesignWatch {
  // Asked before each chain field and inside the designer; false stops the collection there,
  // keeping what was kept so far.
  std::function<bool()> keepGoing;
  // Told of each puzzle kept, in the order of the final list, with the place of its chain field
  // in the list of fields, as soon as its chain field's turn has come.
  std::function<void(const CollectedPuzzle&, std::size_t fieldIndex)> onPuzzle;
  // Told after each chain field: the lifts whose answers were counted so far and the puzzles
  // kept so far.
  std::function<void(std::int64_t liftsCounted, std::size_t kept)> onProgress;
};

// The lifts of each of `fields`, in their order, with draws from `random` (the draws of
// collectPuzzles), designed into one-answer puzzles (design/puzzle_designer.h), field i on
// thread i % threads, each thread with a solver of its own, so the result is the same on any
// number of threads. The puzzles come in field order, each field's as the designer orders them;
// each has one answer, and a puzzle whose start field an earlier one has, or that is a near twin
// of an earlier one (design/puzzle_taste.h), is left out.
std::vector<CollectedPuzzle> collectOneAnswerPuzzles(const std::vector<Field>& fields,
                                                     const CollectSettings& settings,
                                                     RandomSource& random,
                                                     const DesignWatch& watch = {});

// Runs the search as set up in `search` (its realRules set from the settings), then
// collectOneAnswerPuzzles on the chain fields it found, drawing on from the same source.
std::vector<CollectedPuzzle> collectDesignedPuzzles(ChainFieldGenerator& search,
                                                    const CollectSettings& settings,
                                                    RandomSource& random);
