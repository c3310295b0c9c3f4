#include "app/frame_services.h"

#include <array>
#include <cstdint>

#include "app/app_state.h"
#include "kit/kit.h"
#include "picture/screen_colors.h"

namespace {

constexpr int FramesPerWindow = 60;

}  // namespace

void updateInput() {
  kit::KeyboardState keys{};
  kit::KeyboardState presses{};
  kit::readKeyboard(keys);
  kit::readKeyPresses(presses);
  FrameInput& input = appState().ui.input;
  // A key that went down since the last frame starts a new count, even if already let go.
  for (int k = 0; k < KeyCount; ++k) {
    input.keyCounts[k] = presses[k] == 1 ? 1 : keys[k] == 1 ? input.keyCounts[k] + 1 : 0;
  }
  input.mouseReadable = kit::mousePosition(input.mouseX, input.mouseY);
  // A press began in this frame when the button went down since the last (perhaps let go
  // already), or is down and was not in the last frame.
  const bool leftDown = kit::leftButtonDown();
  const bool rightDown = kit::rightButtonDown();
  input.leftWentDown = kit::leftButtonWentDown();
  input.leftPressed = input.leftWentDown || (leftDown && !input.leftDown);
  input.rightPressed = kit::rightButtonWentDown() || (rightDown && !input.rightDown);
  input.leftDown = leftDown;
  input.rightDown = rightDown;
}

// The rate is measured over windows of 60 frames; within a window, frame n is not left before
// n * 1000 / 60 ms have passed since the window began. A late frame is followed by no sleep.
void paceFrame() {
  AppState& state = appState();
  if (state.frameCount == 0) state.frameStartTime = kit::nowMilliseconds();
  if (state.frameCount == FramesPerWindow) {
    const int now = kit::nowMilliseconds();
    const float elapsed = static_cast<float>(now - state.frameStartTime);
    state.measuredFps = 1000.0f / (elapsed / 60.0f);
    state.frameStartTime = now;
    state.frameCount = 0;
  }
  ++state.frameCount;
  kit::drawFormattedText(0, 0, White, "%.1f", static_cast<double>(state.measuredFps));
  kit::showFrame();
  const int wait =
      state.frameCount * 1000 / FramesPerWindow - (kit::nowMilliseconds() - state.frameStartTime);
  if (wait > 0) kit::sleepMilliseconds(wait);
}
