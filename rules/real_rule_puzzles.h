#pragma once
// Generated puzzles under the real rules: a puzzle is kept only when its stored answer can be
// played by them. The filter runs after generatePuzzles has drawn the shuffle and the pair
// orientations (the orientation decides the answer), so the draws are those of a run without
// it and the same seed gives the same puzzles.

#include "puzzlegen/puzzle.h"
#include "puzzlegen/puzzle_generator.h"

// True when every placement of the stored answer can be reached from column 3 in its turn and
// no turn, the last one's chain included, ends with column 3, row 12 filled.
bool answerObeysRealRules(const Puzzle& puzzle);

// With generator.realRules on, removes the puzzles whose stored answer breaks the real rules,
// keeping the others in their order; with it off, changes nothing. Returns the puzzles left.
std::int32_t keepRealRulePuzzles(PuzzleGenerator& generator);
