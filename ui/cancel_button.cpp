#include "ui/cancel_button.h"

#include "kit/kit.h"
#include "ui/background_work.h"
#include "ui/screen_colors.h"

namespace {

constexpr kit::Color CancelGrey = 0xCCCCCC;
constexpr kit::Color CancelHoverGrey = 0xEEEEEE;

class CancelButton : public ButtonDx {
 public:
  explicit CancelButton(UiState& state)
      : ButtonDx(CancelButtonX, CancelButtonY, CancelButtonHeight, CancelButtonWidth),
        state_(state) {}

  void onClick() override { cancelWork(state_); }

  void draw() override {
    kit::drawBox(x, y, x + width, y + height, hovered ? CancelHoverGrey : CancelGrey);
    kit::drawText(x + 10, y + 9, "中断 (Esc)", Black);
  }

 private:
  UiState& state_;
};

}  // namespace

std::unique_ptr<ButtonDx> makeCancelButton(UiState& state) {
  return std::make_unique<CancelButton>(state);
}
