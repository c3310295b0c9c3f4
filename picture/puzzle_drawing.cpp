#include "picture/puzzle_drawing.h"

#include <algorithm>

#include "kit/kit.h"
#include "picture/field_drawing.h"
#include "picture/screen_colors.h"
#include "puzzlegen/puzzle_goal.h"

namespace {

// Offsets from the goal's corner, as the layout above gives them.
constexpr int NumberTop = 26;
constexpr int PairTop = 50;
constexpr int PairStep = 23;
constexpr int PairWidth = 20;
constexpr int FieldTop = 100;
constexpr int FieldHeight = PuzzleHeight - FieldTop;

// The pairs in a row, first to be played on the left, each with its second colour on top.
void drawPairs(const PieceImages& images, int x, int y, const std::vector<PairColors>& pairs) {
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const int bx = x + PairStep * static_cast<int>(k);
    kit::drawBox(bx, y, bx + PairWidth, y + 2 * PairWidth, PairBoxGrey);
    drawPiece(images, bx, y, PairWidth, PairWidth, pairs[k].color2);
    drawPiece(images, bx, y + PairWidth, PairWidth, PairWidth, pairs[k].color1);
  }
}

// The play-order number over each pair, 1 for the first to drop; the first in yellow with a
// small arrow pointing down at its box.
void drawPairNumbers(int x, int y, int pairCount) {
  for (int k = 0; k < pairCount; ++k) {
    const kit::Color color = k == 0 ? HighlightYellow : White;
    kit::drawFormattedText(x + PairStep * k + 5, y, color, "%d", k + 1);
  }
  const int arrowTip = y - NumberTop + PairTop - 2;
  kit::drawTriangle(x + 4, arrowTip - 4, x + PairWidth - 4, arrowTip - 4, x + PairWidth / 2,
                    arrowTip, HighlightYellow);
}

}  // namespace

ShownPuzzle shownPuzzleOf(const Puzzle& puzzle) {
  ShownPuzzle shown;
  shown.field = puzzle.field;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) shown.pairs.push_back(puzzle.pairToPlay(i));
  shown.goal = puzzle.pairCount() > 0 ? puzzleGoal(puzzle) : 0;
  return shown;
}

int puzzleWidth(const ShownPuzzle& puzzle) {
  const int pairsWidth = PairStep * static_cast<int>(puzzle.pairs.size()) - (PairStep - PairWidth);
  return std::max(PuzzleFieldWidth, pairsWidth);
}

void drawPuzzle(const PieceImages& images, int x, int y, const ShownPuzzle& puzzle) {
  drawField(images, x, y + FieldTop, PuzzleFieldWidth, FieldHeight, puzzle.field);
  if (puzzle.pairs.empty()) return;
  drawPairs(images, x, y + PairTop, puzzle.pairs);
  if (puzzle.goal > 0) kit::drawFormattedText(x, y, White, "%d連鎖するべし", puzzle.goal);
  drawPairNumbers(x, y + NumberTop, static_cast<int>(puzzle.pairs.size()));
}
