#include "ui/frame_drawing.h"

#include <memory>

#include "kit/kit.h"
#include "picture/puzzle_drawing.h"
#include "picture/screen_colors.h"
#include "ui/answer_count.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/editor.h"
#include "ui/play_view.h"
#include "ui/puzzle_caption_drawing.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"
#include "ui/work_drawing.h"

namespace {

// The puzzle on display: its goal's corner, above its pairs and its field.
constexpr int PuzzleX = 480;
constexpr int PuzzleY = 100;
// The real-rules mode's label, at the top right.
constexpr int RealRulesLabelX = 520;
constexpr int RealRulesLabelY = 12;

}  // namespace

void drawFrame(const UiState& state) {
  if (state.playView.shown) {
    drawPlayView(state);
    return;
  }
  if (state.editor.open) {
    drawEditor(state);
    return;
  }
  drawChainFieldArea(state);
  kit::drawFormattedText(250, 430, White, "%d/%d", state.chainFields.index,
                         state.chainFields.size());
  for (const std::unique_ptr<ButtonDx>& button : state.colorStepButtons) button->draw();
  if (state.turnNumComboBox) state.turnNumComboBox->drawHead();
  if (state.chainNumComboBox) state.chainNumComboBox->drawHead();
  kit::drawText(300, 50, "KwizBlib設定", White);
  kit::drawText(350, 82, "連鎖するべし", White);
  for (int i = 1; i <= state.chainGenerator.chainCount; ++i) {
    kit::drawFormattedText(300, 110 + 20 * (i - 1), White, "%d.", i);
  }
  kit::drawText(350, 282, "手問題を作成", White);
  const BrowsedList<Puzzle>& puzzles = browsedPuzzles(state);
  // The goal is read off the puzzle itself, whichever list it was browsed from, or is the one
  // the editor kept with it.
  ShownPuzzle shown = shownPuzzleOf(puzzles.shown);
  shown.goal = shownGoalOf(state, puzzles.shown);
  drawPuzzle(state.images, PuzzleX, PuzzleY, shown);
  // The place and size of the list browsed: the one-answer list while that mode is on.
  kit::drawFormattedText(400, 430, White, "%d/%d", puzzles.index, puzzles.size());
  if (state.generateButton) state.generateButton->draw();
  if (state.realRules) kit::drawText(RealRulesLabelX, RealRulesLabelY, "実戦ルール", White);
  drawPuzzleCaption(state);
  drawAnswerCount(state);
  drawModeMarks(state);
  drawScreenMessage(state);
  drawWork(state);
  // An open list lies over everything beneath it: buttons, step numbers, the generate button.
  if (state.turnNumComboBox) state.turnNumComboBox->drawList();
  if (state.chainNumComboBox) state.chainNumComboBox->drawList();
}
