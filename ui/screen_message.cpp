/*
 * Keeps at most one message line in the UI state: showing sets its text and an end time, expiring
 * clears it each frame once time is up or the user acts, and drawing fits it into the message box.
 * An empty text means no message is up.
 */
#include "ui/screen_message.h"

#include <utility>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/fitted_text.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

void showScreenMessage(UiState& state, std::string text) {
  state.screenMessage.text = std::move(text);
  state.screenMessage.shownUntil = kit::nowMilliseconds() + ScreenMessageMilliseconds;
}

void expireScreenMessage(UiState& state) {
  if (state.screenMessage.text.empty()) return;
  const bool userActed = state.input.anyKeyPressed() || state.input.leftPressed;
  // Shown at 1000 ms, it ends at 5000; from 5000 on the difference is zero or more and the message
  // goes.
  const bool timeIsOver = kit::nowMilliseconds() - state.screenMessage.shownUntil >= 0;
  // Resetting to {} empties the text, which is what marks no message as up.
  if (userActed || timeIsOver) state.screenMessage = {};
}

void drawScreenMessage(const UiState& state) {
  if (state.screenMessage.text.empty()) return;
  const main_layout::Box box = main_layout::Message;
  // The line count is how many whole line steps fit in the box height; the division drops any part
  // line.
  drawFittedText(box.x, box.y, box.w, box.h / main_layout::MessageLineStep,
                 main_layout::MessageLineStep, state.screenMessage.text, HighlightYellow);
}
