#pragma once
// A puzzle as the maker edits it: the start field, 1 to 4 pairs in play order and the goal, the
// chain the last pair must fire. Unlike a generated puzzle it carries no stored answer; one is
// found when it is handed back to the rest of the program.

#include <cstdint>
#include <vector>

#include "field/field.h"
#include "field/pair.h"
#include "puzzlegen/puzzle.h"

inline constexpr int FewestEditedPairs = 1;
inline constexpr int MostEditedPairs = 4;

struct EditedPuzzle {
  Field start;
  // In play order: the first pair dropped first.
  std::vector<PairColors> pairs = std::vector<PairColors>(1, PairColors{Red, Red});
  int goal = 1;
  bool operator==(const EditedPuzzle&) const = default;
};

// The puzzle to edit: its start field, its pairs in play order and the goal its stored answer
// fires. A puzzle without pairs (none made yet) gives an empty field with one red pair, goal 1.
EditedPuzzle editedPuzzleOf(const Puzzle& puzzle);

// The puzzle as the program keeps it: pairs in lifting order and `answer` (placements in play
// order, one per pair) as its stored answer. Without an answer (one placement per pair) it has
// no stored answer: no placement is made up, and its goal is kept by whoever shows it.
Puzzle puzzleOfEdited(const EditedPuzzle& edited, const std::vector<PairPlacement>& answer);

// The highest goal the puzzle's pieces allow: its coloured pieces (the start field's and the
// pairs'), in groups of four; at least 1.
int highestEditedGoal(const EditedPuzzle& edited);

// Adds a red pair after the last one; false at four pairs.
bool addPair(EditedPuzzle& edited);

// Removes the last pair (the goal comes down with the highest it allows); false at one pair.
bool removePair(EditedPuzzle& edited);

// Paints the first (piece 0) or second (piece 1) piece of the pair at `index` (play order) with
// `color` (red, green, blue or yellow). False, changing nothing, for anything else.
bool paintPairPiece(EditedPuzzle& edited, int index, int piece, CellCode color);

// The colour after `color` in the order red, green, blue, yellow, red.
CellCode nextPairColor(CellCode color);

// The goal one higher (up to highestEditedGoal) or lower (down to 1); false at the limit.
bool raiseGoal(EditedPuzzle& edited);
bool lowerGoal(EditedPuzzle& edited);
