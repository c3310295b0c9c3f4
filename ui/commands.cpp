#include "ui/commands.h"

#include <cstddef>

#include "kit/kit.h"
#include "ui/answer_count.h"
#include "ui/background_work.h"
#include "ui/buttons.h"
#include "ui/command_steps.h"
#include "ui/display_steps.h"
#include "ui/editor.h"
#include "ui/finished_work.h"
#include "ui/kept_lists.h"
#include "ui/key_tables.h"
#include "ui/one_answer_collection.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// Off: starts collecting the one-answer puzzles (the mode goes on with the first found), or,
// with no chain field to collect from, says that a search comes first. On: back to the puzzles
// made last, the first on display (the puzzle on display stays when none was made).
void switchOneAnswerMode(UiState& state) {
  if (!state.oneAnswer.on) {
    if (state.chainFields.items.empty()) {
      showScreenMessage(state, "一答モード: 先にCで連鎖を探してください");
      return;
    }
    startOneAnswerCollection(state);
    return;
  }
  leaveOneAnswerMode(state);
  showPuzzleAt(state, PuzzleList::Made, 0);
}

constexpr KeyCommand GeneratorKeys[] = {
    {kit::key::C, false, "C", "連鎖を探す", [](UiState& s) { startChainSearch(s); }},
    {kit::key::U, false, "U", "リンク", [](UiState& s) { printAndOpenLinks(s); }},
    {kit::key::T, false, "T", "問題を作る", [](UiState& s) { runPuzzleGeneration(s); }},
    {kit::key::N, false, "N/P", "問題", [](UiState& s) { stepPuzzle(s, +1); }},
    {kit::key::P, false, "", "", [](UiState& s) { stepPuzzle(s, -1); }},
    {kit::key::Right, false, "→←", "連鎖", [](UiState& s) { stepChainField(s, +1); }},
    {kit::key::Left, false, "", "", [](UiState& s) { stepChainField(s, -1); }},
    {kit::key::O, false, "O", "一答モード", switchOneAnswerMode},
    {kit::key::G, false, "G", "実戦ルール",
     [](UiState& s) { s.settings.realRules = !s.settings.realRules; }},
    {kit::key::V, false, "V", "多彩モード",
     [](UiState& s) { s.settings.varied = !s.settings.varied; }},
    {kit::key::V, true, "Ctrl+V", "貼り付け", pasteFromClipboard},
    {kit::key::Space, false, "Space", "連鎖を見る", startChainPlayback},
    {kit::key::Enter, false, "Enter", "遊ぶ", openPlayView},
    {kit::key::Escape, false, "Esc", "中断", cancelWork},
    {kit::key::E, false, "E", "編集", openEditor},
    {kit::key::S, false, "S", "一覧を保存", saveListOnDisplay},
    {kit::key::I, false, "I", "画像を保存", savePuzzlePicture},
};

// The generator screen's widgets: a pick in the chain-count selector rebuilds the colour-step
// buttons during its update, so the list is read afresh before each button. Once a widget has
// started work, the widgets after it no longer answer; while work runs, only its cancel button
// does.
void updateWidgets(UiState& state) {
  const FrameInput& input = state.input;
  if (workRunning(state) && state.work.cancelButton) state.work.cancelButton->update(input);
  if (!workRunning(state) && state.generateButton) state.generateButton->update(input);
  if (!workRunning(state) && state.chainNumComboBox) state.chainNumComboBox->update(input);
  if (!workRunning(state) && state.turnNumComboBox) state.turnNumComboBox->update(input);
  for (std::size_t i = 0; i < state.colorStepButtons.size() && !workRunning(state); ++i) {
    state.colorStepButtons[i]->update(input);
  }
}

}  // namespace

std::span<const KeyCommand> generatorKeys() {
  return GeneratorKeys;
}

void updateFrame(UiState& state) {
  expireScreenMessage(state);
  applyFinishedWork(state);
  showWorkInProgress(state);
  switch (state.screen) {
    case Screen::PlayOverGenerator:
    case Screen::PlayOverEditor:
      runKeyCommands(state);
      advancePlayView(state);
      return;
    case Screen::Editor:
      updateEditor(state);
      return;
    case Screen::Generator:
      updateWidgets(state);
      runKeyCommands(state);
      advanceChainPlayback(state);
      refreshAnswerCount(state);
      return;
  }
}
