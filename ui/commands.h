#pragma once
// Everything the user can make the program do: the widgets' reactions to the mouse and the
// command keys, run once a frame.

struct Field;
struct Puzzle;
struct UiState;

// Applies work that has ended, and lists what a running collection has found; updates the generate
// button, the two selectors and the colour-step buttons, in that order (while work runs, the cancel
// button instead); then runs the commands of the keys pressed in this frame: C search (on the
// worker), U links, T puzzles, N / P next / previous puzzle, Right / Left next / previous chain
// field, O one-answer mode, G real-rules mode, V varied mode, Ctrl+V paste, E open the editor,
// Space watch the chain field's chain, Enter open the play view, Escape cancel; last, counts the
// answers of a puzzle newly on display. C, T, O, G, V, paste and E do nothing while work runs.
// While the play view is shown, only its keys run; while the editor is open, only its own.
void updateFrame(UiState& state);

// Searches chain fields from the empty field, on this thread, and shows them as
// showChainSearchResults does.
void runChainSearch(UiState& state);

// Makes puzzles from the chain field on display and shows them as showGeneratedPuzzles does, or
// says that none could be made as showNoPuzzlesMade does.
void runPuzzleGeneration(UiState& state);

// Prints the chain link and the puzzle link, one line each, puts the puzzle link on the
// clipboard and opens it.
void printAndOpenLinks(const Field& chainField, const Puzzle& puzzle);

// True in the first frame a key is seen down; holding it does not repeat.
bool keyPressed(const UiState& state, int key);

// True while either Ctrl key is down.
bool ctrlHeld(const UiState& state);
