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

void ComboBoxDx::setItems(std::vector<std::string> newItems) {
  items = std::move(newItems);
  itemCount = static_cast<std::int32_t>(items.size());
}

// The head test is strict on all sides; the row test is inclusive, so a cursor on the line
// shared by two rows belongs to the upper one, and the line just below the last row to the
// last row. Rows are tested whether or not the list is open.
void ComboBoxDx::update() {
  int mouseX = 0;
  int mouseY = 0;
  if (!kit::mousePosition(mouseX, mouseY)) return;
  hovered = x < mouseX && mouseX < x + HeadWidth && y < mouseY && mouseY < y + HeadHeight;
  hoverItem = -1;
  if (x <= mouseX && mouseX <= x + RowWidth) {
    for (int i = 0; i < itemCount; ++i) {
      const int top = listTop + RowHeight * i;
      if (top <= mouseY && mouseY <= top + RowHeight) {
        hoverItem = i;
        break;
      }
    }
  }
  // A press that began since the last update acts even when already let go (a quick tap).
  const bool wentDown = kit::leftButtonWentDown();
  if (!wentDown && !kit::leftButtonDown()) {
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

void ComboBoxDx::draw() const {
  drawHead();
  drawList();
}

void ComboBoxDx::drawHead() const {
  kit::drawBox(x, y, x + HeadWidth, y + HeadHeight, EdgeGrey);
  kit::drawBox(x + 1, y + 1, x + HeadWidth, y + HeadHeight,
               open ? OpenGrey : (hovered ? HoverGrey : HeadGrey));
  const std::int32_t shown = selected();
  if (0 <= shown && shown < itemCount) {
    kit::drawText(x + TextOffsetX, y + TextOffsetY, items[static_cast<std::size_t>(shown)], Black);
  }
  kit::drawBox(x + ArrowBoxLeft, y, x + HeadWidth, y + HeadHeight, EdgeGrey);
  kit::drawBox(x + ArrowBoxLeft, y, x + HeadWidth - 1, y + HeadHeight - 1, OpenGrey);
  kit::drawTriangle(x + 25, y + 6, x + 37, y + 6, x + 31, y + 13, Black);
}

void ComboBoxDx::drawList() const {
  if (!open) return;
  for (int i = 0; i < itemCount; ++i) {
    const int top = listTop + RowHeight * i;
    kit::drawBox(x, top, x + RowWidth, top + RowHeight, i == hoverItem ? HoverRowGrey : RowGrey);
    kit::drawText(x + TextOffsetX, top + TextOffsetY, items[i], Black);
  }
}

std::int32_t ChainNumComboBox::selected() const {
  return state_.chainGenerator.chainCount - 1;
}

void ChainNumComboBox::choose(std::int32_t item) {
  state_.chainGenerator.chainCount = item + 1;
  rebuildColorStepButtons(state_);
}

std::int32_t TurnNumComboBox::selected() const {
  return state_.puzzleGenerator.turnCount - 1;
}

void TurnNumComboBox::choose(std::int32_t item) {
  state_.puzzleGenerator.turnCount = item + 1;
}
