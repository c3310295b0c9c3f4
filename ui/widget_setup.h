#pragma once
// Building the widgets once before the first frame, and destroying them after the last.

struct UiState;

// Puts the settings to their defaults and makes the colour-step buttons, both selectors and the
// generate button with their defaults: chain count 4 (red, green, blue, yellow) and 3 pairs per
// puzzle.
void setupWidgets(UiState& state);

// Destroys the widgets: the chain-count selector, the colour-step buttons, the turn-count
// selector, the generate button.
void shutdownWidgets(UiState& state);
