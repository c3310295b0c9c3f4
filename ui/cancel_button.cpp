#include "ui/cancel_button.h"

#include <utility>

#include "kit/kit.h"
#include "picture/screen_colors.h"

namespace {

constexpr kit::Color CancelGrey = 0xCCCCCC;
constexpr kit::Color CancelHoverGrey = 0xEEEEEE;

class CancelButton : public ButtonDx {
 public:
  explicit CancelButton(std::function<void()> cancel)
      : ButtonDx(CancelButtonX, CancelButtonY, CancelButtonHeight, CancelButtonWidth),
        cancel_(std::move(cancel)) {}

  void onClick() override { cancel_(); }

  void draw() override {
    kit::drawBox(x, y, x + width, y + height, hovered ? CancelHoverGrey : CancelGrey);
    kit::drawText(x + 10, y + 9, "中断 (Esc)", Black);
  }

 private:
  std::function<void()> cancel_;
};

}  // namespace

std::unique_ptr<ButtonDx> makeCancelButton(std::function<void()> cancel) {
  return std::make_unique<CancelButton>(std::move(cancel));
}
