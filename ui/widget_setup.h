#pragma once
// Building the widgets once before the first frame.

// Resets the browsing state and makes the colour-step buttons, both selectors and the generate
// button with their defaults: chain count 4 (red, green, blue, yellow) and 3 pairs per puzzle.
void setupWidgets();
