#pragma once
// The whole window, drawn afresh each frame from the application state.

// Draws the chain field, the puzzle with its pairs, the labels, the counters and the widgets;
// widgets not yet made are skipped.
void drawFrame();
