#pragma once
// The play view, where the puzzle on display is played and its answers watched, and the
// watching of the displayed chain field's chain on the generator screen.

#include "play/play_session.h"

struct UiState;

// The game played in the play view, shown over the generator screen or the editor.
struct PlayView {
  PlaySession session;
};

// Enter: opens the play view on the puzzle on display, from its first pair, with the goal and
// the rules its record carries. Without a puzzle on display, says on the screen what to do first
// (C with no chain field yet, else T) and prints ">問題なし"; the view stays closed.
void openPlayView(UiState& state);

// Opens the play view over the editor on `puzzle`.
void playOverEditor(UiState& state, PlayPuzzle puzzle);

// The play view's clock, once a frame while it is shown. Prints ">クリア N連鎖" or ">失敗 N連鎖"
// when the last pair's turn has settled.
void advancePlayView(UiState& state);

// Draws the play view: the field with the current pair and its ghost, the goal, the pairs to
// come, the chain counter, the result and the keys.
void drawPlayView(const UiState& state);

// Space: starts watching the chain of the chain field on display.
void startChainPlayback(UiState& state);

// Runs the watched chain up to the kit clock; it ends by itself, or when another chain field
// is put on display.
void advanceChainPlayback(UiState& state);

// Draws the chain field area: the chain being watched, else the chain field on display.
void drawChainFieldArea(const UiState& state);
