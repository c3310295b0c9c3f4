#pragma once
// Puzzles from a chain field: lift a number of pairs back off the tops of its columns in every
// legal way, shuffle the puzzles and choose each pair's orientation at random.

#include <array>
#include <cstdint>
#include <vector>

#include "field/field.h"
#include "puzzlegen/pair_sequences.h"
#include "puzzlegen/puzzle.h"
#include "random/random_source.h"

inline constexpr int MaxTurnCount = 64;

struct PuzzleGenerator {
  Field sourceField;            // the chain field puzzles are made from
  std::vector<Puzzle> puzzles;  // the result of the last generation
  std::int32_t turnCount = 0;   // pairs per puzzle, 1 to MaxTurnCount
  // Real rules: generatePuzzles keeps only the puzzles whose stored answer can be played under
  // them (puzzlegen/real_rule_puzzles.h). It filters after all its draws, so the draws are the
  // same either way.
  bool realRules = false;
  // The path being explored: entry d is the pair lifted at depth d.
  std::array<PairPlacement, MaxTurnCount> placementPath{};
  std::array<PairColors, MaxTurnCount> colorPath{};
  // Scratch of generatePuzzles, kept so that a reused generator keeps its memory: the lifted
  // pairs of every sequence found, and the shuffled order of the sequences.
  std::vector<LiftedPair> sequences;
  std::vector<std::uint32_t> order;
};

// Replaces puzzles with every way to lift turnCount pairs off sourceField, shuffled, each pair
// oriented at random with draws from `random`, reusing the list's memory; with realRules on,
// then keeps those whose stored answer the real rules allow. Builds each puzzle once from its
// pair sequence; fields the sequences do not take go to generatePuzzlesPlain. Returns the number
// of puzzles.
std::int32_t generatePuzzles(PuzzleGenerator& generator, RandomSource& random);

// generatePuzzles as a list of puzzles built in the order found, by extractPairsPlain, then
// shuffled and oriented in place (and with realRules on filtered): the reference for the
// faster one.
std::int32_t generatePuzzlesPlain(PuzzleGenerator& generator, RandomSource& random);

// Lifts pairs at this depth in all 11 placements, on a copy of the field per placement, and
// appends a puzzle per complete sequence, in the order found. At depth 0 a placement that
// leaves a group of four is refused.
void extractPairsPlain(PuzzleGenerator& generator, const Field& field, int depth, int turnCount);
