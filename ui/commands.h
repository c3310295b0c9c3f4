#pragma once
// Everything the user can make the program do: the widgets' reactions to the mouse and the
// command keys, run once a frame.

struct UiState;

// Updates the generate button, the two selectors and the colour-step buttons, in that order,
// then runs the commands of the keys pressed in this frame: C search, U links, T puzzles,
// N / P next / previous puzzle, Right / Left next / previous chain field, Space watch the chain
// field's chain, Enter open the play view. While the play view is shown, only its keys run.
void updateFrame(UiState& state);

// Searches chain fields from the empty field; when some are found, they replace the list and
// the first is put on display.
void runChainSearch(UiState& state);

// Makes puzzles from the chain field on display; when some are found, the first is put on
// display.
void runPuzzleGeneration(UiState& state);
