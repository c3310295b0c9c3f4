#pragma once
// Which chain field the puzzle on display was made from, so the screen can say when the chain
// field on display is another one.

#include <cstdint>

#include "field/field.h"

struct UiState;

struct PuzzleOrigin {
  Field chainField;              // the chain field the puzzles were made from
  std::int32_t chainIndex = -1;  // its place in the chain field list then; -1 before any puzzle
  std::int32_t chainLength = 0;  // the chain it fires: the goal of each of its puzzles
};

// Records the chain field on display, its index and its chain length as the puzzles' origin.
void notePuzzleOrigin(UiState& state);

// Where the puzzle on display came from: in the one-answer mode the chain field of the
// one-answer puzzle shown, else the origin of the puzzles made last.
PuzzleOrigin shownPuzzleOrigin(const UiState& state);

// True when the chain field on display is not the one the puzzle on display was made from.
bool puzzleFromAnotherChainField(const UiState& state);

// True when the chain field list still holds the puzzle's chain field at its recorded index (a
// later search that found fields replaces the list).
bool puzzleOriginInList(const UiState& state);
