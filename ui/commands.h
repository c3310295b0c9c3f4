#pragma once
// Everything the user can make the program do: the widgets' reactions to the mouse and the
// command keys, run once a frame.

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
