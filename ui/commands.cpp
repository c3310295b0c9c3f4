#include "ui/commands.h"

#include <cstddef>
#include <iostream>
#include <vector>

#include "export/links.h"
#include "kit/kit.h"
#include "rules/real_rule_puzzles.h"
#include "ui/answer_count.h"
#include "ui/background_work.h"
#include "ui/buttons.h"
#include "ui/one_answer_mode.h"
#include "ui/play_view.h"
#include "ui/puzzle_origin.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

void runChainSearch(UiState& state) {
  ChainFieldGenerator& generator = state.chainGenerator;
  generator.workField = Field{};
  generator.realRules = state.realRules;
  generator.varied = state.varied;
  generateChainFields(generator, state.random);
  showChainSearchResults(state);
}

void showChainSearchResults(UiState& state) {
  const ChainFieldGenerator& generator = state.chainGenerator;
  if (generator.results.empty()) {
    showScreenMessage(state, "連鎖が見つかりません: 色の並びを変えてください");
    return;
  }
  leaveOneAnswerMode(state);
  state.chainFields = generator.results;
  state.currentChainField = state.chainFields.front();
  state.currentChainIndex = 0;
}

void runPuzzleGeneration(UiState& state) {
  PuzzleGenerator& generator = state.puzzleGenerator;
  generator.sourceField = state.currentChainField;
  generator.realRules = state.realRules;
  generatePuzzles(generator, state.random);
  keepRealRulePuzzles(generator);
  if (generator.puzzles.empty()) {
    showScreenMessage(state, "問題を作れません: 手数を減らすか別の連鎖で");
    return;
  }
  notePuzzleOrigin(state);
  state.currentPuzzle = generator.puzzles.front();
  state.currentPuzzleIndex = 0;
}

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

// True in the first frame a key is seen down; holding it does not repeat.
bool pressed(const UiState& state, int key) {
  return state.keyCounts[key] == 1;
}

// Moves `index` by `step` and shows that entry of `list`, only when that entry exists (after a
// run that found nothing, the index may point past an emptied list).
template <typename Entry>
void browse(const std::vector<Entry>& list, std::int32_t& index, Entry& shown, int step) {
  const std::int32_t target = index + step;
  if (target < 0 || target >= static_cast<std::int32_t>(list.size())) return;
  index = target;
  shown = list[static_cast<std::size_t>(target)];
}

// Prints the chain link and the puzzle link, one line each, puts the puzzle link on the
// clipboard and opens it.
void printAndOpenLinks(const UiState& state) {
  std::cout << buildChainLink(state.currentChainField) << '\n' << std::flush;
  std::cout << buildPuzzleLink(state.currentPuzzle) << '\n' << std::flush;
  kit::copyToClipboard(buildPuzzleLink(state.currentPuzzle));
  kit::openLink(buildPuzzleLink(state.currentPuzzle));
}

// True when `key` was pressed in this frame and no work runs: the keys that start work or change
// what it reads do nothing while it runs.
bool pressedWhileIdle(const UiState& state, int key) {
  return pressed(state, key) && !workRunning(state);
}

// The command keys, each tested once, in this order; each sees what the earlier ones did.
void runKeyCommands(UiState& state) {
  if (pressedWhileIdle(state, KeyChainSearch)) startChainSearch(state);
  if (pressed(state, KeyLinks)) printAndOpenLinks(state);
  if (pressedWhileIdle(state, KeyPuzzleGeneration)) {
    leaveOneAnswerMode(state);
    runPuzzleGeneration(state);
  }
  if (pressed(state, KeyNextPuzzle)) browsePuzzles(state, +1);
  if (pressed(state, KeyPreviousPuzzle)) browsePuzzles(state, -1);
  if (pressed(state, KeyNextChainField)) {
    browse(state.chainFields, state.currentChainIndex, state.currentChainField, +1);
  }
  if (pressed(state, KeyPreviousChainField)) {
    browse(state.chainFields, state.currentChainIndex, state.currentChainField, -1);
  }
  if (pressedWhileIdle(state, KeyOneAnswerMode)) toggleOneAnswerMode(state);
  if (pressedWhileIdle(state, KeyRealRules)) state.realRules = !state.realRules;
  if (pressedWhileIdle(state, KeyVaried)) state.varied = !state.varied;
  if (pressed(state, kit::key::Space)) startChainPlayback(state);
  if (pressed(state, kit::key::Enter)) openPlayView(state);
  if (pressed(state, KeyCancel)) cancelWork(state);
}

}  // namespace

// A pick in the chain-count selector rebuilds the colour-step buttons during its update, so the
// list is read afresh before each button. Once a widget has started work, the widgets after it
// no longer answer; while work runs, only its cancel button does.
void updateFrame(UiState& state) {
  expireScreenMessage(state);
  applyFinishedWork(state);
  if (state.playViewShown) {
    updatePlayView(state);
    return;
  }
  if (workRunning(state) && state.cancelButton) state.cancelButton->update();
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
