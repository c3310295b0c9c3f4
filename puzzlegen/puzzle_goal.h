#pragma once
// A puzzle's goal: the chain its chain field fires by the game's rule (rules/vanishing.h). The
// stored answer rebuilds the chain field, so the goal can be worked out from either; the window,
// the command line, the collection and the play view all ask here.

#include <optional>

#include "field/field.h"
#include "puzzlegen/puzzle.h"

// The chain the chain field fires: the goal of every puzzle lifted from it.
int chainFieldGoal(const Field& chainField);

// The chain field the puzzle was lifted from: every pair of its stored answer dropped in play
// order onto the start field; nothing when a pair of the answer cannot be dropped or the puzzle
// has no stored answer (one placement per pair).
std::optional<Field> answeredChainField(const Puzzle& puzzle);

// The goal of the puzzle: the chain of the field its stored answer builds, every pair dropped
// in play order onto the start field; 0 when a pair of the answer cannot be dropped.
int puzzleGoal(const Puzzle& puzzle);

// The longest chain a puzzle with `pairCount` pairs can ask for: every cell of the field and
// every piece of the pairs, in groups of four.
constexpr int longestGoal(int pairCount) {
  return (FieldCells + 2 * pairCount) / 4;
}
