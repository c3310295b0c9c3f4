#include "ui/screen_message.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/ui_state.h"

namespace {

constexpr int MessageX = 40;
constexpr int MessageY = 12;

}  // namespace

void showScreenMessage(UiState& state, std::string text) {
  state.screenMessage.text = std::move(text);
  state.screenMessage.shownUntil = kit::nowMilliseconds() + ScreenMessageMilliseconds;
}

void expireScreenMessage(UiState& state) {
  if (state.screenMessage.text.empty()) return;
  const bool keyWentDown = std::any_of(state.keyCounts.begin(), state.keyCounts.end(),
                                       [](std::int32_t count) { return count == 1; });
  const bool timeIsOver = kit::nowMilliseconds() - state.screenMessage.shownUntil >= 0;
  if (keyWentDown || kit::leftButtonWentDown() || timeIsOver) state.screenMessage = {};
}

void drawScreenMessage(const UiState& state) {
  if (state.screenMessage.text.empty()) return;
  kit::drawText(MessageX, MessageY, state.screenMessage.text, HighlightYellow);
}
