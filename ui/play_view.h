#pragma once
// The play view, where the puzzle on display is played and its answers watched, and the
// watching of the displayed chain field's chain on the generator screen.

#include "play/play_session.h"

struct UiState;

// The play view, shown instead of the generator screen after Enter, and the game played in it.
struct PlayView {
  bool shown = false;
  PlaySession session;
};

// Opens the play view on the puzzle on display, from its first pair. Without a puzzle on display
// (none made yet), says so on the screen and prints ">問題なし"; the view stays closed.
void openPlayView(UiState& state);

// The play view's keys and clock, once a frame while it is shown: Left / Right move, X / Z
// turn, Down drops, Backspace takes back, R restarts, A plays an answer, Escape leaves. Prints
// ">クリア N連鎖" or ">失敗 N連鎖" when the last pair's turn has settled.
void updatePlayView(UiState& state);

// Draws the play view: the field with the current pair and its ghost, the goal, the pairs to
// come, the chain counter and the result.
void drawPlayView(const UiState& state);

// Starts watching the chain of the chain field on display.
void startChainPlayback(UiState& state);

// Runs the watched chain up to the kit clock; it ends by itself, or when another chain field
// is put on display.
void advanceChainPlayback(UiState& state);

// Draws the chain field area: the chain being watched, else the chain field on display.
void drawChainFieldArea(const UiState& state);
