#include "ui/puzzle_caption_drawing.h"

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color OriginOrange = 0xFFAA44;

}  // namespace

// Names the chain field the puzzle was made from as the chain counter shows it, or says it came
// from an earlier search's list, or from a chain field of the user's own.
void drawPuzzleCaption(const UiState& state) {
  const PuzzleShown& puzzle = state.display.puzzle;
  const ChainFieldShown& from = puzzle.madeFrom;
  if (!puzzle.shown() || from.source == Source::Nothing) return;
  if (from.field == shownChainField(state)) return;
  const int x = main_layout::CaptionX;
  const int y = main_layout::CaptionY;
  if (from.source == Source::Edited || from.source == Source::Pasted) {
    kit::drawText(x, y, "※編集/貼付の連鎖から", OriginOrange);
  } else if (from.generation == state.chainFields.generation && state.chainFields.has(from.index)) {
    kit::drawFormattedText(x, y, OriginOrange, "※連鎖 %d/%d から", from.index,
                           state.chainFields.size());
  } else {
    kit::drawText(x, y, "※前の探索の連鎖から", OriginOrange);
  }
}
