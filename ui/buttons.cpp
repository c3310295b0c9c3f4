#include "ui/buttons.h"

#include <memory>

#include "app/app_state.h"
#include "kit/kit.h"
#include "ui/field_drawing.h"

namespace {

constexpr kit::Color StepButtonGrey = 0x888888;
constexpr kit::Color GenerateButtonPink = 0xFF8888;
constexpr kit::Color GenerateButtonHoverPink = 0xFFAAAA;
constexpr kit::Color Black = 0x000000;

constexpr int StepButtonX = 330;
constexpr int StepButtonTop = 110;
constexpr int StepButtonSize = 20;

}  // namespace

// Nothing checks where a press began: a press dragged in clicks on entry, and leaving and
// re-entering while held clicks again.
void ButtonDx::update() {
  int mouseX = 0;
  int mouseY = 0;
  if (!kit::mousePosition(mouseX, mouseY)) return;
  hovered = x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
  // A press that began since the last update clicks even when already let go (a quick tap).
  const bool wentDown = kit::leftButtonWentDown();
  if (hovered && (wentDown || kit::leftButtonDown())) {
    if (!pressed || wentDown) onClick();
    pressed = true;
  } else {
    pressed = false;
  }
}

void BlibButton::onClick() {
  color = color % 4 + 1;
  appState().chainGenerator.stepColors[stepIndex] = color;
}

void BlibButton::draw() {
  kit::drawBox(x, y, x + width, y + height, StepButtonGrey);
  drawPiece(x, y, width, height, color);
}

void BlibButton2::draw() {
  kit::drawBox(x, y, x + width, y + height, hovered ? GenerateButtonHoverPink : GenerateButtonPink);
  kit::drawText(x + 10, y + 10, "KwizBlib生成", Black);
}

// Colours chosen by clicks before the rebuild are lost; step colours from `count` on are kept.
// The step colours hold MaxChainSteps entries, so no more buttons than that are made.
void rebuildColorStepButtons(int count) {
  AppState& state = appState();
  for (std::unique_ptr<ButtonDx>& button : state.colorStepButtons) button.reset();
  state.colorStepButtons.clear();
  if (count > MaxChainSteps) count = MaxChainSteps;
  for (int i = 0; i < count; ++i) {
    const CellCode color = i % 4 + 1;
    state.colorStepButtons.push_back(std::make_unique<BlibButton>(
        StepButtonX, StepButtonTop + StepButtonSize * i, StepButtonSize, StepButtonSize, color, i));
    state.chainGenerator.stepColors[i] = color;
  }
}
