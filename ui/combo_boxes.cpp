#include "ui/combo_boxes.h"

#include <cstddef>
#include <utility>

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/buttons.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color EdgeGrey = 0x444444;
constexpr kit::Color OpenGrey = 0x888888;
constexpr kit::Color HoverGrey = 0xCCCCCC;
constexpr kit::Color HeadGrey = 0xAAAAAA;
constexpr kit::Color RowGrey = 0x888888;
constexpr kit::Color HoverRowGrey = 0xAAAAAA;

constexpr int TextOffsetX = 5;
constexpr int TextOffsetY = 2;
constexpr int ArrowBoxLeft = 22;

}  // namespace

void DropDownSelector::setItems(std::vector<std::string> newItems) {
  items = std::move(newItems);
  itemCount = static_cast<std::int32_t>(items.size());
}

// The head test is strict on all sides; the row test is inclusive, so a cursor on the line
// shared by two rows belongs to the upper one, and the line just below the last row to the
// last row. Rows are tested whether or not the list is open.
void DropDownSelector::update(const FrameInput& input) {
  if (!input.mouseReadable) return;
  const int mouseX = input.mouseX;
  const int mouseY = input.mouseY;
  hovered = x < mouseX && mouseX < x + width && y < mouseY && mouseY < y + height;
  hoverItem = -1;
  if (x <= mouseX && mouseX <= x + width) {
    for (int i = 0; i < itemCount; ++i) {
      const int top = listTop + height * i;
      if (top <= mouseY && mouseY <= top + height) {
        hoverItem = i;
        break;
      }
    }
  }
  // A press that began since the last update acts even when already let go (a quick tap).
  const bool wentDown = input.leftWentDown;
  if (!wentDown && !input.leftDown) {
    pressed = false;
    return;
  }
  if (pressed && !wentDown) return;
  if (hovered) {
    open = !open;
    pressed = true;
    return;
  }
  if (open && hoverItem != -1) {
    choose(hoverItem);
  }
  open = false;
  pressed = true;
}

void DropDownSelector::draw() const {
  drawHead();
  drawList();
}

void DropDownSelector::drawHead() const {
  kit::drawBox(x, y, x + width, y + height, EdgeGrey);
  kit::drawBox(x + 1, y + 1, x + width, y + height,
               open ? OpenGrey : (hovered ? HoverGrey : HeadGrey));
  const std::int32_t shown = selected();
  if (0 <= shown && shown < itemCount) {
    kit::drawText(x + TextOffsetX, y + TextOffsetY, items[static_cast<std::size_t>(shown)], Black);
  }
  kit::drawBox(x + ArrowBoxLeft, y, x + width, y + height, EdgeGrey);
  kit::drawBox(x + ArrowBoxLeft, y, x + width - 1, y + height - 1, OpenGrey);
  kit::drawTriangle(x + 25, y + 6, x + 37, y + 6, x + 31, y + 13, Black);
}

void DropDownSelector::drawList() const {
  if (!open) return;
  for (int i = 0; i < itemCount; ++i) {
    const int top = listTop + height * i;
    kit::drawBox(x, top, x + width, top + height, i == hoverItem ? HoverRowGrey : RowGrey);
    kit::drawText(x + TextOffsetX, top + TextOffsetY, items[i], Black);
  }
}

std::int32_t ChainNumComboBox::selected() const {
  return state_.settings.chainLength - 1;
}

void ChainNumComboBox::choose(std::int32_t item) {
  state_.settings.chainLength = item + 1;
  rebuildColorStepButtons(state_);
}

std::int32_t TurnNumComboBox::selected() const {
  return state_.settings.pairs - 1;
}

void TurnNumComboBox::choose(std::int32_t item) {
  state_.settings.pairs = item + 1;
}
