#pragma once
// Generated puzzles under the real rules: a puzzle is kept only when its stored answer can be
// played by them. generatePuzzles filters with realRules on, after it has drawn the shuffle and
// the pair orientations (the orientation decides the answer), so the draws are those of a run
// without it and the same seed gives the same puzzles.

#include <vector>

#include "puzzlegen/puzzle.h"

// True when every placement of the stored answer can be reached from column 3 in its turn and
// no turn, the last one's chain included, ends with column 3, row 12 filled.
bool answerObeysRealRules(const Puzzle& puzzle);

// Removes the puzzles whose stored answer breaks the real rules, keeping the others in their
// order.
void keepRealRulePuzzles(std::vector<Puzzle>& puzzles);
