#pragma once
// Everything the user can make the program do: the widgets' reactions to the mouse and the keys
// of the mode the window is in (ui/key_tables.h), run once a frame.

struct UiState;

// Applies work that has ended, and lists what a running collection has found; then, by the
// screen shown: the play view's keys and clock; the editor's mouse and keys; or on the generator
// screen the generate button, the two selectors and the colour-step buttons in that order (while
// work runs, the cancel button instead), the generator's keys, the chain being watched, and
// last the answer count of a puzzle newly on display.
void updateFrame(UiState& state);
