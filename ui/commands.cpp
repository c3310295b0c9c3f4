#include "ui/commands.h"

#include <cstddef>

#include "kit/kit.h"
#include "ui/answer_count.h"
#include "ui/background_work.h"
#include "ui/buttons.h"
#include "ui/command_steps.h"
#include "ui/editor.h"
#include "ui/finished_work.h"
#include "ui/kept_lists.h"
#include "ui/key_presses.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/puzzle_origin.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

constexpr int KeyChainSearch = kit::key::C;
constexpr int KeyLinks = kit::key::U;
constexpr int KeyPuzzleGeneration = kit::key::T;
constexpr int KeyNextPuzzle = kit::key::N;
constexpr int KeyPreviousPuzzle = kit::key::P;
constexpr int KeyNextChainField = kit::key::Right;
constexpr int KeyPreviousChainField = kit::key::Left;
constexpr int KeyRealRules = kit::key::G;
constexpr int KeyVaried = kit::key::V;
constexpr int KeyOneAnswerMode = kit::key::O;
constexpr int KeyCancel = kit::key::Escape;
constexpr int KeySaveList = kit::key::S;
constexpr int KeySavePicture = kit::key::I;
constexpr int KeyPaste = kit::key::V;
constexpr int KeyEditor = kit::key::E;

// True when `key` was pressed in this frame and no work runs: the keys that start work or change
// what it reads do nothing while it runs.
bool pressedWhileIdle(const UiState& state, int key) {
  return keyPressed(state, key) && !workRunning(state);
}

// Off: starts collecting the one-answer puzzles (the mode goes on with the first found), or,
// with no chain field to collect from, says that a search comes first. On: back to the puzzles
// made last, the first on display.
void switchOneAnswerMode(UiState& state) {
  if (!state.oneAnswer.on) {
    if (state.chainFields.items.empty()) {
      showScreenMessage(state, "一答モード: 先にCで連鎖を探してください");
      return;
    }
    startOneAnswerCollection(state);
    return;
  }
  const PuzzleOrigin listOrigin = state.puzzleOrigin;
  leaveOneAnswerMode(state);
  state.puzzles.index = 0;
  if (state.puzzles.showAt(0)) state.puzzleOrigin = listOrigin;
}

// The command keys, each tested once, in this order; each sees what the earlier ones did.
void runKeyCommands(UiState& state) {
  if (pressedWhileIdle(state, KeyChainSearch)) startChainSearch(state);
  if (keyPressed(state, KeyLinks)) printAndOpenLinks(state.chainFields.shown, shownPuzzle(state));
  if (pressedWhileIdle(state, KeyPuzzleGeneration)) {
    leaveOneAnswerMode(state);
    runPuzzleGeneration(state);
  }
  if (keyPressed(state, KeyNextPuzzle)) browsePuzzles(state, +1);
  if (keyPressed(state, KeyPreviousPuzzle)) browsePuzzles(state, -1);
  if (keyPressed(state, KeyNextChainField)) state.chainFields.step(+1);
  if (keyPressed(state, KeyPreviousChainField)) state.chainFields.step(-1);
  if (pressedWhileIdle(state, KeyOneAnswerMode)) switchOneAnswerMode(state);
  if (pressedWhileIdle(state, KeyRealRules)) state.realRules = !state.realRules;
  // Ctrl+V pastes; V alone switches the varied mode.
  if (pressedWhileIdle(state, KeyVaried) && !ctrlHeld(state)) state.varied = !state.varied;
  if (pressedWhileIdle(state, KeyPaste) && ctrlHeld(state)) pasteFromClipboard(state);
  if (keyPressed(state, kit::key::Space)) startChainPlayback(state);
  if (keyPressed(state, kit::key::Enter)) openPlayView(state);
  if (keyPressed(state, KeyCancel)) cancelWork(state);
  if (pressedWhileIdle(state, KeyEditor)) openEditor(state);
  if (keyPressed(state, KeySaveList)) saveListOnDisplay(state);
  if (keyPressed(state, KeySavePicture)) savePuzzlePicture(state);
}

}  // namespace

// A pick in the chain-count selector rebuilds the colour-step buttons during its update, so the
// list is read afresh before each button. Once a widget has started work, the widgets after it
// no longer answer; while work runs, only its cancel button does.
void updateFrame(UiState& state) {
  expireScreenMessage(state);
  applyFinishedWork(state);
  showWorkInProgress(state);
  if (state.playView.shown) {
    updatePlayView(state);
    return;
  }
  if (state.editor.open) {
    updateEditor(state);
    return;
  }
  if (workRunning(state) && state.work.cancelButton) state.work.cancelButton->update();
  if (!workRunning(state) && state.generateButton) state.generateButton->update();
  if (!workRunning(state) && state.chainNumComboBox) state.chainNumComboBox->update();
  if (!workRunning(state) && state.turnNumComboBox) state.turnNumComboBox->update();
  for (std::size_t i = 0; i < state.colorStepButtons.size() && !workRunning(state); ++i) {
    state.colorStepButtons[i]->update();
  }
  runKeyCommands(state);
  advanceChainPlayback(state);
  refreshAnswerCount(state);
}
