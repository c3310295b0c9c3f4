#pragma once
// The one-answer mode: the puzzle list becomes the one-answer puzzles of every chain field of
// the last search, and browsing to one shows its chain field as well.

struct UiState;

// The puzzle list being browsed in the current mode, and the puzzle at `index` of it shown (in
// the one-answer mode with its chain field). Nothing when the list has no such entry.
void showOneAnswerPuzzle(UiState& state, int index);

// Moves along the puzzle list of the current mode by `step`, when that entry exists.
void browsePuzzles(UiState& state, int step);

// Off: starts collecting the one-answer puzzles (the mode goes on when that ends). On: back to
// the generator's puzzle list, its first puzzle on display.
void toggleOneAnswerMode(UiState& state);

// Turns the mode off, keeping what is on display.
void leaveOneAnswerMode(UiState& state);
