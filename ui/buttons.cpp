#include "ui/buttons.h"

#include <cstddef>
#include <memory>

#include "export/links.h"
#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/screen_colors.h"
#include "ui/background_work.h"
#include "ui/command_steps.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color StepButtonGrey = 0x888888;
constexpr kit::Color GenerateButtonPink = 0xFF8888;
constexpr kit::Color GenerateButtonHoverPink = 0xFFAAAA;

}  // namespace

// Nothing checks where a press began: a press dragged in clicks on entry, and leaving and
// re-entering while held clicks again.
void PushButton::update(const FrameInput& input) {
  if (!input.mouseReadable) return;
  const int mouseX = input.mouseX;
  const int mouseY = input.mouseY;
  hovered = x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
  // A press that began since the last update clicks even when already let go (a quick tap).
  const bool wentDown = input.leftWentDown;
  if (hovered && (wentDown || input.leftDown)) {
    if (!pressed || wentDown) action_();
    pressed = true;
  } else {
    pressed = false;
  }
}

StepColorButton::StepColorButton(UiState& state, int x, int y, int width, int height, int stepIndex)
    : PushButton(x, y, width, height,
                 [&state, stepIndex] {
                   CellCode& step = state.settings.stepColors[static_cast<std::size_t>(stepIndex)];
                   step = step % 4 + 1;
                 }),
      stepIndex(stepIndex),
      state_(state) {}

CellCode StepColorButton::color() const {
  return state_.settings.stepColors[static_cast<std::size_t>(stepIndex)];
}

void StepColorButton::draw() const {
  kit::drawBox(x, y, x + width, y + height, StepButtonGrey);
  drawPiece(state_.images, x, y, width, height, color());
}

// The search runs on the worker; once it has ended, the generation runs also when it found
// nothing (on the chain field already shown), and the link is opened when a puzzle is shown.
GenerateButton::GenerateButton(UiState& state, int x, int y, int width, int height)
    : PushButton(x, y, width, height, [&state] {
        startChainSearch(state, [](UiState& done) {
          runPuzzleGeneration(done);
          if (shownPuzzle(done).pairCount() > 0) {
            kit::openLink(buildPuzzleLink(shownPuzzle(done)));
          }
        });
      }) {}

void GenerateButton::draw() const {
  kit::drawBox(x, y, x + width, y + height, hovered ? GenerateButtonHoverPink : GenerateButtonPink);
  kit::drawText(x + 10, y + 10, "KwizBlib生成", Black);
}

// Colours chosen by clicks before the rebuild are lost; step colours from the chain length on
// are kept. The step colours hold MaxChainSteps entries, so no more buttons than that are made.
void rebuildColorStepButtons(UiState& state) {
  int count = state.settings.chainLength;
  state.colorStepButtons.clear();
  if (count > MaxChainSteps) count = MaxChainSteps;
  for (int i = 0; i < count; ++i) {
    const main_layout::Box box = main_layout::stepButtonBox(i);
    state.colorStepButtons.push_back(
        std::make_unique<StepColorButton>(state, box.x, box.y, box.w, box.h, i));
    state.settings.stepColors[static_cast<std::size_t>(i)] = i % 4 + 1;
  }
}
