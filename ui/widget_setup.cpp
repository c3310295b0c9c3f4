#include "ui/widget_setup.h"

#include <memory>

#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/ui_state.h"

// The defaults are set in the generators the selectors show; no choose is called.
void setupWidgets(UiState& state) {
  state.chainFields.index = 0;
  state.chainFields.items.clear();
  state.chainGenerator.chainCount = 4;
  rebuildColorStepButtons(state);

  state.chainNumComboBox = std::make_unique<ChainNumComboBox>(state, 305, 80, 101);
  state.chainNumComboBox->setItems({"1", "2", "3", "4", "5", "6", "7", "8"});

  state.turnNumComboBox = std::make_unique<TurnNumComboBox>(state, 305, 280, 301);
  state.turnNumComboBox->setItems({"1", "2", "3", "4"});
  state.puzzleGenerator.turnCount = 3;
  state.puzzles.index = 0;

  state.generateButton = std::make_unique<BlibButton2>(state, 300, 380, 40, 130);
}

void shutdownWidgets(UiState& state) {
  state.chainNumComboBox.reset();
  for (std::unique_ptr<ButtonDx>& button : state.colorStepButtons) button.reset();
  state.colorStepButtons.clear();
  state.turnNumComboBox.reset();
  state.generateButton.reset();
}
