#pragma once
// What the screen says about the puzzle on display beyond the puzzle itself (whose goal and
// play order picture/puzzle_drawing.h draws): where it came from when that is not the chain
// field shown.

struct UiState;

// When the puzzle was made from another chain field than the one on display, draws a line
// naming that field. Nothing while no puzzle is on display.
void drawPuzzleCaption(const UiState& state);
