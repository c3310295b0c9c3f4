#include "ui/buttons.h"

#include <cstddef>
#include <memory>

#include "export/links.h"
#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/screen_colors.h"
#include "ui/background_work.h"
#include "ui/command_steps.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color StepButtonGrey = 0x888888;
constexpr kit::Color GenerateButtonPink = 0xFF8888;
constexpr kit::Color GenerateButtonHoverPink = 0xFFAAAA;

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

CellCode BlibButton::color() const {
  return state_.chainGenerator.stepColors[static_cast<std::size_t>(stepIndex)];
}

void BlibButton::onClick() {
  CellCode& step = state_.chainGenerator.stepColors[static_cast<std::size_t>(stepIndex)];
  step = step % 4 + 1;
}

void BlibButton::draw() {
  kit::drawBox(x, y, x + width, y + height, StepButtonGrey);
  drawPiece(state_.images, x, y, width, height, color());
}

// The search runs on the worker; once it has ended, the generation runs also when it found
// nothing (on the chain field already shown), and the link is opened in every case.
void BlibButton2::onClick() {
  startChainSearch(state_, [](UiState& state) {
    runPuzzleGeneration(state);
    kit::openLink(buildPuzzleLink(shownPuzzle(state)));
  });
}

void BlibButton2::draw() {
  kit::drawBox(x, y, x + width, y + height, hovered ? GenerateButtonHoverPink : GenerateButtonPink);
  kit::drawText(x + 10, y + 10, "KwizBlib生成", Black);
}

// Colours chosen by clicks before the rebuild are lost; step colours from the chain count on are
// kept. The step colours hold MaxChainSteps entries, so no more buttons than that are made.
void rebuildColorStepButtons(UiState& state) {
  int count = state.chainGenerator.chainCount;
  for (std::unique_ptr<ButtonDx>& button : state.colorStepButtons) button.reset();
  state.colorStepButtons.clear();
  if (count > MaxChainSteps) count = MaxChainSteps;
  for (int i = 0; i < count; ++i) {
    const CellCode color = i % 4 + 1;
    state.colorStepButtons.push_back(std::make_unique<BlibButton>(
        state, StepButtonX, StepButtonTop + StepButtonSize * i, StepButtonSize, StepButtonSize, i));
    state.chainGenerator.stepColors[i] = color;
  }
}
