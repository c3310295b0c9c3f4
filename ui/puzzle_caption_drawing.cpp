#include "ui/puzzle_caption_drawing.h"

#include "kit/kit.h"
#include "picture/screen_colors.h"
#include "ui/puzzle_origin.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color OriginOrange = 0xFFAA44;

// Under the chain field, whose origin it tells; clear of the counters and the mode's mark.
constexpr int OriginX = 40;
constexpr int OriginY = 458;

// Names the chain field the puzzle was made from as the chain counter showed it then, or says it
// came from an earlier search's list.
void drawOrigin(const UiState& state) {
  if (puzzleOriginInList(state)) {
    kit::drawFormattedText(OriginX, OriginY, OriginOrange, "※連鎖 %d/%d から",
                           shownPuzzleOrigin(state).chainIndex, state.chainFields.size());
  } else {
    kit::drawText(OriginX, OriginY, "※前の探索の連鎖から", OriginOrange);
  }
}

}  // namespace

void drawPuzzleCaption(const UiState& state) {
  if (shownPuzzle(state).pairCount() == 0) return;
  if (puzzleFromAnotherChainField(state)) drawOrigin(state);
}
