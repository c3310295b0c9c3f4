#pragma once
// The designer's taste: what makes a one-answer puzzle worth keeping beyond its one answer. Its
// start field has no tower (field/column_towers.h); its answer fires the chain field's colour
// steps in their order; its extra pieces preferably vanish in that chain; and within one run
// it is no near twin of an earlier puzzle.

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"

// Start fields that differ in at most this many cells make near twins when the pairs match.
inline constexpr int NearTwinCells = 2;

// What the stored answer's chain does on a start field that may hold extra pieces.
struct AnswerChainTaste {
  bool inOrder = false;  // each step vanishes the colours of the chain field's step of that number
  int piecesLeft = 0;    // pieces on the field once the chain has fired: extra pieces that stayed
};

// The stored answer played onto the puzzle's start field and its chain fired, beside the chain
// field's own chain.
AnswerChainTaste answerChainTaste(const Field& chainField, const Puzzle& puzzle);

// True when the start field has no tower and the answer fires the chain field's steps in order:
// the designer keeps no other puzzle.
bool tasteKeeps(const Field& chainField, const Puzzle& puzzle);

// True when the two puzzles have the same pairs (pair by pair in play order, each pair's two
// colours in either order) and start fields that differ in NearTwinCells cells or fewer.
bool nearTwins(const Puzzle& a, const Puzzle& b);
