#pragma once
// The cancel button shown in the work panel while a job runs: a click asks the job to stop.

#include <memory>

#include "ui/buttons.h"

struct UiState;

// Where the button lies: inside the work panel, at the top right of the screen.
inline constexpr int CancelButtonX = 490;
inline constexpr int CancelButtonY = 106;
inline constexpr int CancelButtonWidth = 130;
inline constexpr int CancelButtonHeight = 34;

// A new cancel button for this state.
std::unique_ptr<ButtonDx> makeCancelButton(UiState& state);
