#pragma once
// What the screen shows of running work: the progress panel with its cancel button, and the
// controls that would start new work or change its settings covered as inactive.

struct UiState;

// While work runs: the panel (what runs, candidates visited, found, time, rate, the cancel
// button) in place of the colour steps (main_layout::WorkPanel), and a grey hatch over the
// selectors and the generate button. Nothing while idle.
void drawWork(const UiState& state);

// The one-answer mode's mark while the mode is on, the varied mode's while it is on.
void drawModeMarks(const UiState& state);

// Hatches the box from (x1, y1) to (x2 - 1, y2 - 1) with grey lines on every other row: a
// control drawn under it reads as inactive.
void drawInactiveCover(int x1, int y1, int x2, int y2);
