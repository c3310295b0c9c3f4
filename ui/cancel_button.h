#pragma once
// The cancel button shown in the work panel while a job runs: a click asks the job to stop.

#include <functional>
#include <memory>

#include "ui/buttons.h"

// A new cancel button, at main_layout::CancelButton, whose click calls `cancel`.
std::unique_ptr<PushButton> makeCancelButton(std::function<void()> cancel);
