#include "ui/widget_setup.h"

#include <memory>

#include "app/app_state.h"
#include "ui/buttons.h"
#include "ui/combo_boxes.h"

// The selectors' defaults are set directly; their onChange is not called.
void setupWidgets() {
  AppState& state = appState();
  state.currentChainIndex = 0;
  state.chainFields.clear();
  rebuildColorStepButtons(4);

  state.chainNumComboBox = std::make_unique<ChainNumComboBox>(305, 80, 101);
  state.chainNumComboBox->setItems({"1", "2", "3", "4", "5", "6", "7", "8"});
  state.chainNumComboBox->selected = 3;
  state.chainGenerator.chainCount = 4;

  state.turnNumComboBox = std::make_unique<TurnNumComboBox>(305, 280, 301);
  state.turnNumComboBox->setItems({"1", "2", "3", "4"});
  state.turnNumComboBox->selected = 2;
  state.turnNum = 3;
  state.currentPuzzleIndex = 0;

  state.generateButton = std::make_unique<BlibButton2>(300, 380, 40, 130);
}
