#pragma once
// Which chain field the puzzles in the list were made from, so the screen can give their goal
// and say when the chain field on display is another one.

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

// True when the chain field on display is not the one the puzzles were made from.
bool puzzleFromAnotherChainField(const UiState& state);

// True when the chain field list still holds the puzzles' chain field at its recorded index (a
// later search that found fields replaces the list).
bool puzzleOriginInList(const UiState& state);
