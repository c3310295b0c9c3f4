#include "ui/commands.h"

#include <cstddef>
#include <iostream>
#include <vector>

#include "app/app_state.h"
#include "export/links.h"
#include "kit/kit.h"
#include "ui/buttons.h"

void runChainSearch() {
  AppState& state = appState();
  ChainFieldGenerator& generator = state.chainGenerator;
  generator.workField = Field{};
  generateChainFields(generator);
  if (generator.results.empty()) return;
  state.chainFields = generator.results;
  state.currentChainField = state.chainFields.front();
  state.currentChainIndex = 0;
}

void runPuzzleGeneration() {
  AppState& state = appState();
  PuzzleGenerator& generator = state.puzzleGenerator;
  generator.sourceField = state.currentChainField;
  generator.turnCount = state.turnNum;
  generatePuzzles(generator);
  if (generator.puzzles.empty()) return;
  state.currentPuzzle = generator.puzzles.front();
  state.currentPuzzleIndex = 0;
}

// The generation runs also when the search found nothing (on the chain field already shown),
// and the link is opened in every case.
void BlibButton2::onClick() {
  runChainSearch();
  runPuzzleGeneration();
  kit::openLink(buildPuzzleLink(appState().currentPuzzle));
}

namespace {

constexpr int KeyChainSearch = kit::key::C;
constexpr int KeyLinks = kit::key::U;
constexpr int KeyPuzzleGeneration = kit::key::T;
constexpr int KeyNextPuzzle = kit::key::N;
constexpr int KeyPreviousPuzzle = kit::key::P;
constexpr int KeyNextChainField = kit::key::Right;
constexpr int KeyPreviousChainField = kit::key::Left;

// True in the first frame a key is seen down; holding it does not repeat.
bool pressed(int key) {
  return appState().keyCounts[key] == 1;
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
void printAndOpenLinks() {
  const AppState& state = appState();
  std::cout << buildChainLink(state.currentChainField) << '\n' << std::flush;
  std::cout << buildPuzzleLink(state.currentPuzzle) << '\n' << std::flush;
  kit::copyToClipboard(buildPuzzleLink(state.currentPuzzle));
  kit::openLink(buildPuzzleLink(state.currentPuzzle));
}

// The seven command keys, each tested once, in this order; each sees what the earlier ones did.
void runKeyCommands() {
  AppState& state = appState();
  if (pressed(KeyChainSearch)) runChainSearch();
  if (pressed(KeyLinks)) printAndOpenLinks();
  if (pressed(KeyPuzzleGeneration)) runPuzzleGeneration();
  if (pressed(KeyNextPuzzle)) {
    browse(state.puzzleGenerator.puzzles, state.currentPuzzleIndex, state.currentPuzzle, +1);
  }
  if (pressed(KeyPreviousPuzzle)) {
    browse(state.puzzleGenerator.puzzles, state.currentPuzzleIndex, state.currentPuzzle, -1);
  }
  if (pressed(KeyNextChainField)) {
    browse(state.chainFields, state.currentChainIndex, state.currentChainField, +1);
  }
  if (pressed(KeyPreviousChainField)) {
    browse(state.chainFields, state.currentChainIndex, state.currentChainField, -1);
  }
}

}  // namespace

// A pick in the chain-count selector rebuilds the colour-step buttons during its update, so the
// list is read afresh before each button.
void updateFrame() {
  AppState& state = appState();
  if (state.generateButton) state.generateButton->update();
  if (state.chainNumComboBox) state.chainNumComboBox->update();
  if (state.turnNumComboBox) state.turnNumComboBox->update();
  for (std::size_t i = 0; i < state.colorStepButtons.size(); ++i) {
    state.colorStepButtons[i]->update();
  }
  runKeyCommands();
}
