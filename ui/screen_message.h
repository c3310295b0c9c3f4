#pragma once
// A short line at the top of the screen telling the user that a search or a generation gave
// nothing: it stays a few seconds, or until the user next presses a key or clicks.

#include <string>

struct UiState;

inline constexpr int ScreenMessageMilliseconds = 4000;

struct ScreenMessage {
  std::string text;    // empty when no message is up
  int shownUntil = 0;  // the clock time (kit::nowMilliseconds) at which it goes away
};

// Puts up the message for ScreenMessageMilliseconds from now, replacing any other.
void showScreenMessage(UiState& state, std::string text);

// Takes the message down once its time is over or the user acted in this frame (a key went down
// or the left button was pressed); runs before the frame's widgets and keys.
void expireScreenMessage(UiState& state);

// Draws the message at the top of the screen above the chain field; nothing when none is up.
void drawScreenMessage(const UiState& state);
