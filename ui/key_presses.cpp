/*
 * Reads key state from the UiState key counts; a count of exactly 1 is a fresh press.
 */
#include "ui/key_presses.h"

#include "kit/kit.h"
#include "ui/ui_state.h"

bool keyPressed(const UiState& state, int key) {
  return state.keyCounts[key] == 1;
}

bool ctrlHeld(const UiState& state) {
  return state.keyCounts[kit::key::LeftCtrl] > 0 || state.keyCounts[kit::key::RightCtrl] > 0;
}
