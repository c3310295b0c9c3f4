#pragma once
// The cancel button shown in the work panel while a job runs: a click asks the job to stop.

#include <functional>
#include <memory>

#include "ui/buttons.h"

// Where the button lies: inside the work panel, at the top right of the screen.
inline constexpr int CancelButtonX = 490;
inline constexpr int CancelButtonY = 106;
inline constexpr int CancelButtonWidth = 130;
inline constexpr int CancelButtonHeight = 34;

// A new cancel button whose click calls `cancel`.
std::unique_ptr<ButtonDx> makeCancelButton(std::function<void()> cancel);
