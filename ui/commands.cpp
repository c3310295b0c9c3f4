#include "ui/commands.h"

#include <cstddef>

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
}
