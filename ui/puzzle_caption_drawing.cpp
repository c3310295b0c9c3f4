#include "ui/puzzle_caption_drawing.h"

#include "kit/kit.h"
#include "puzzlegen/puzzle_goal.h"
#include "ui/editor.h"
#include "ui/puzzle_origin.h"
#include "ui/screen_colors.h"
#include "ui/ui_state.h"

namespace {

constexpr kit::Color FirstPairYellow = 0xFFEE66;
constexpr kit::Color OriginOrange = 0xFFAA44;

// The pair preview's boxes: left edges 23 pixels apart from x 480, tops at y 150, 20 wide.
constexpr int PairLeft = 480;
constexpr int PairStep = 23;
constexpr int PairTop = 150;
constexpr int PairWidth = 20;

constexpr int GoalX = 480;
constexpr int GoalY = 100;
constexpr int NumberY = 126;
// Under the chain field, whose origin it tells; clear of the counters and the mode's mark.
constexpr int OriginX = 40;
constexpr int OriginY = 458;

// The play-order number over each pair box, 1 for the first to drop; the first in yellow with a
// small arrow pointing down at its box.
void drawPairNumbers(int pairCount) {
  for (int k = 0; k < pairCount; ++k) {
    const int left = PairLeft + PairStep * k;
    const kit::Color color = k == 0 ? FirstPairYellow : White;
    kit::drawFormattedText(left + 5, NumberY, color, "%d", k + 1);
  }
  kit::drawTriangle(PairLeft + 4, PairTop - 6, PairLeft + PairWidth - 4, PairTop - 6,
                    PairLeft + PairWidth / 2, PairTop - 2, FirstPairYellow);
}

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
  const Puzzle& puzzle = shownPuzzle(state);
  const int pairCount = puzzle.pairCount();
  if (pairCount == 0) return;
  // The goal is read off the puzzle itself, whichever list it was browsed from.
  const int goal = shownGoalOf(state, puzzle);
  if (goal > 0) kit::drawFormattedText(GoalX, GoalY, White, "%d連鎖するべし", goal);
  drawPairNumbers(pairCount);
  if (puzzleFromAnotherChainField(state)) drawOrigin(state);
}
