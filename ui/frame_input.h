#pragma once
// The input of one frame, read once by the frame services before anything else runs: how long
// each key has been down, the cursor, and the mouse buttons with their presses. The commands and
// the widgets are handed this; none of them reads the keyboard or the mouse itself.

#include <algorithm>
#include <array>
#include <cstdint>

#include "kit/kit.h"

inline constexpr int KeyCount = 256;

struct FrameInput {
  // Consecutive frames each key (by scan code) has been down, counting this one; 0 when up.
  std::array<std::int32_t, KeyCount> keyCounts{};
  bool mouseReadable = false;  // false when the cursor could not be read this frame
  int mouseX = 0;
  int mouseY = 0;
  bool leftDown = false;      // the left button is down now
  bool leftWentDown = false;  // it went down since the last frame (perhaps let go already)
  bool rightDown = false;
  // A press of the button began in this frame: it went down, or is down and was up last frame.
  bool leftPressed = false;
  bool rightPressed = false;

  // True in the first frame a key is seen down; holding it does not repeat.
  bool keyPressed(int key) const { return keyCounts[static_cast<std::size_t>(key)] == 1; }
  // True while either Ctrl key is down.
  bool ctrlHeld() const {
    return keyCounts[kit::key::LeftCtrl] > 0 || keyCounts[kit::key::RightCtrl] > 0;
  }
  // True when some key went down in this frame.
  bool anyKeyPressed() const {
    return std::any_of(keyCounts.begin(), keyCounts.end(), [](std::int32_t n) { return n == 1; });
  }
};
