/*
 * Makes the work panel's cancel button, a grey box at a fixed layout place whose click runs the
 * given callback.
 */
#include "ui/cancel_button.h"

#include <utility>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/main_layout.h"

namespace {

constexpr kit::Color CancelGrey = 0xCCCCCC;
constexpr kit::Color CancelHoverGrey = 0xEEEEEE;

class CancelButton : public PushButton {
 public:
  // Position and size always come from main_layout::CancelButton; only the click action differs
  // from one button to the next.
  explicit CancelButton(std::function<void()> cancel)
      : PushButton(main_layout::CancelButton.x, main_layout::CancelButton.y,
                   main_layout::CancelButton.w, main_layout::CancelButton.h, std::move(cancel)) {}

  void draw() const override {
    kit::drawBox(x, y, x + width, y + height, hovered ? CancelHoverGrey : CancelGrey);
    kit::drawText(x + 10, y + 9, "中断 (Esc)", Black);
  }
};

}  // namespace

std::unique_ptr<PushButton> makeCancelButton(std::function<void()> cancel) {
  return std::make_unique<CancelButton>(std::move(cancel));
}
