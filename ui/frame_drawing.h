#pragma once
// The whole window, drawn afresh each frame from the state the ui works on.

struct UiState;

// Draws the chain field, the puzzle with its pairs, the labels, the counters and the widgets;
// widgets not yet made are skipped.
void drawFrame(const UiState& state);
