#pragma once
// The application state: the one instance of everything the shell and the screen share. The
// screen's share (generators, lists, widgets, images, keys) is handed to the ui each frame; the
// shell keeps the frame pacing to itself.

#include <cstdint>

#include "ui/ui_state.h"

struct AppState {
  UiState ui;

  // Frame pacing: start of the current 60-frame window, frames in it, and the rate measured over
  // the last complete window.
  std::int32_t frameStartTime = 0;
  std::int32_t frameCount = 0;
  float measuredFps = 0.0f;
};

// The one application state of the process.
AppState& appState();

// Puts the application state back to its initial values, destroying any widgets it holds.
void resetAppState();
