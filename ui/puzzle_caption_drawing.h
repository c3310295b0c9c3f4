#pragma once
// What the screen says about the puzzle on display, in the free space around it: its goal, the
// play order of its pairs, and where it came from when that is not the chain field shown.

struct UiState;

// Draws the goal ("N連鎖するべし") above the pair preview, the play-order number over each pair
// with the first to play marked, and, when the puzzle was made from another chain field than the
// one on display, a line naming that field. Nothing while no puzzle is on display.
void drawPuzzleCaption(const UiState& state);
