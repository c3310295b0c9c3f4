#pragma once
// What the screen takes from finished work: the chain fields a search found, the puzzles a
// generation made (or word that it made none) and the one-answer puzzles a collection kept. Each
// runs on the frame thread once the work is done, whether it ran on the worker or on this thread.

#include <cstdint>
#include <vector>

#include "puzzlegen/puzzle.h"

struct UiState;

// When the chain generator's last run found fields, they replace the list, the first is put on
// display and the one-answer mode is left; when it found none, the screen says so and the list
// and the display stay.
void showChainSearchResults(UiState& state);

// The puzzle generator's puzzles become the puzzle list, the first on display, and the
// one-answer mode is left.
void showGeneratedPuzzles(UiState& state);

// After a generation that made nothing: the puzzle list is emptied, the puzzle on display stays
// and the screen says so.
void showNoPuzzlesMade(UiState& state);

// The one-answer mode goes on with `puzzles` as its list, puzzle i made from the chain field at
// `chainIndices[i]` of the chain field list; the first is put on display with its chain field.
// With no puzzles, what is on display stays.
void showOneAnswerPuzzles(UiState& state, std::vector<Puzzle> puzzles,
                          std::vector<std::int32_t> chainIndices);
