#pragma once
// The steps the keys, the generate button and the editor share: a chain search on this thread,
// a puzzle generation, and the links handed on.

#include <string>

#include "field/field.h"
#include "puzzlegen/puzzle.h"

struct UiState;

// Searches chain fields from the empty field with the settings, on this thread (the worker's
// search, without it: for comparing against it), and shows them as showChainSearchResults does.
void searchChainFieldsOnThisThread(UiState& state);

// T: makes puzzles from the chain field on display with the settings and shows them as
// showGeneratedPuzzles does. A chain field that fires no chain, or from which no puzzle can be
// made, is refused with a line at the top saying why; lists and display stay as they were.
void runPuzzleGeneration(UiState& state);

// The cells of `field` that hold ojama, as "列4 段1, 列5 段1"; empty when there are none.
std::string ojamaCellsText(const Field& field);

// U: prints the chain link of the chain field on display and the puzzle link of the puzzle on
// display, one line each, puts the puzzle link on the clipboard and opens it. A field holding
// ojama gets no link (a link cannot carry ojama): a line names its ojama cells instead and
// nothing is opened. With nothing on display, prints and opens nothing and says so.
void printAndOpenLinks(UiState& state);

// The same for a chain field and a puzzle of the editor's.
void printAndOpenLinks(UiState& state, const Field& chainField, const Puzzle& puzzle);
