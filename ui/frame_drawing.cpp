/*
 * Draws one whole frame: the play view or the editor, when either is on screen, replaces
 * everything, else the main screen is drawn from the chain field area down to the work panel. The
 * order matters, as later drawing covers earlier: the screen message and work panel come after the
 * labels and counters, and the two combo boxes draw their heads early and their open lists at the
 * very end. Widgets held as pointers are skipped while not yet made.
 */
#include "ui/frame_drawing.h"

#include <memory>

#include "kit/kit.h"
#include "picture/puzzle_drawing.h"
#include "picture/screen_colors.h"
#include "ui/answer_count.h"
#include "ui/background_work.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/display_steps.h"
#include "ui/editor.h"
#include "ui/main_layout.h"
#include "ui/play_view.h"
#include "ui/puzzle_caption_drawing.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"
#include "ui/work_drawing.h"

namespace {

// The colour steps: a number and a button each. While work runs the panel takes their place.
void drawColorSteps(const UiState& state) {
  // While work runs neither the buttons nor their numbers are drawn.
  if (workRunning(state)) return;
  for (const std::unique_ptr<PushButton>& button : state.colorStepButtons) button->draw();
  // Every button is drawn, but numbers go only beside the first chainLength of them, at each
  // button's own height.
  for (int i = 0; i < state.settings.chainLength; ++i) {
    kit::drawFormattedText(main_layout::StepNumberX, main_layout::stepButtonBox(i).y, White, "%d.",
                           i + 1);
  }
}

}  // namespace

void drawFrame(const UiState& state) {
  // The play view wins over the editor when both could apply.
  if (playViewShown(state.screen)) {
    drawPlayView(state);
    return;
  }
  if (editorOpen(state.screen)) {
    drawEditor(state);
    return;
  }
  drawChainFieldArea(state);
  kit::drawText(main_layout::ChainCounterX, main_layout::ChainCounterY, chainFieldCounter(state),
                White);
  drawColorSteps(state);
  if (state.turnNumComboBox) state.turnNumComboBox->drawHead();
  if (state.chainNumComboBox) state.chainNumComboBox->drawHead();
  kit::drawText(main_layout::SettingsHeadingX, main_layout::SettingsHeadingY, "KwizBlib設定",
                White);
  kit::drawText(main_layout::ChainLengthLabelX, main_layout::ChainLengthLabelY, "連鎖するべし",
                White);
  kit::drawText(main_layout::PairsLabelX, main_layout::PairsLabelY, "手問題を作成", White);
  // The puzzle with the goal its record carries, whatever list it came from.
  const PuzzleShown& shown = state.display.puzzle;
  ShownPuzzle drawn = shownPuzzleOf(shown.puzzle);
  // The goal comes from the record shown, not from the puzzle itself.
  drawn.goal = shown.goal;
  drawPuzzle(state.images, main_layout::PuzzleX, main_layout::PuzzleY, drawn);
  kit::drawText(main_layout::PuzzleCounterX, main_layout::PuzzleCounterY, puzzleCounter(state),
                White);
  if (state.generateButton) state.generateButton->draw();
  if (state.settings.realRules) {
    kit::drawText(main_layout::ModeLabelX, main_layout::RealRulesLabelY, "実戦ルール", White);
  }
  drawPuzzleCaption(state);
  drawAnswerCount(state);
  drawModeMarks(state);
  drawScreenMessage(state);
  drawWork(state);
  // An open list lies over everything beneath it: buttons, step numbers, the generate button.
  if (state.turnNumComboBox) state.turnNumComboBox->drawList();
  if (state.chainNumComboBox) state.chainNumComboBox->drawList();
}
