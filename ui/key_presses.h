#pragma once
// How the commands read the keyboard: a key newly pressed in this frame, a modifier held.

struct UiState;

// True in the first frame a key is seen down; holding it does not repeat.
bool keyPressed(const UiState& state, int key);

// True while either Ctrl key is down.
bool ctrlHeld(const UiState& state);
