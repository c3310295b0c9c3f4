#pragma once
// The steps the keys, the generate button and the editor share: a chain search on this thread,
// a puzzle generation, and the links handed on.

struct Field;
struct Puzzle;
struct UiState;

// Searches chain fields from the empty field, on this thread, and shows them as
// showChainSearchResults does.
void runChainSearch(UiState& state);

// Makes puzzles from the chain field on display and shows them as showGeneratedPuzzles does, or
// says that none could be made as showNoPuzzlesMade does.
void runPuzzleGeneration(UiState& state);

// Prints the chain link and the puzzle link, one line each, puts the puzzle link on the
// clipboard and opens it.
void printAndOpenLinks(const Field& chainField, const Puzzle& puzzle);
