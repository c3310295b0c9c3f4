/*
 * Builds the widgets after resetting the settings, and destroys them again. The UI state owns each
 * widget through an owned pointer.
 */
#include "ui/widget_setup.h"

#include <memory>

#include "ui/buttons.h"
#include "ui/combo_boxes.h"
#include "ui/main_layout.h"
#include "ui/ui_state.h"

// The defaults are those of the settings the selectors show; no choose is called.
void setupWidgets(UiState& state) {
  // Reset before anything is built, so each widget made below sees the default settings.
  state.settings = UserSettings{};
  rebuildColorStepButtons(state);

  const main_layout::Box chain = main_layout::ChainLengthSelector;
  state.chainNumComboBox =
      std::make_unique<ChainNumComboBox>(state, chain.x, chain.y, chain.w, chain.h);
  // The texts run 1 to 8, the range LongestSelectableChain allows.
  state.chainNumComboBox->setItems({"1", "2", "3", "4", "5", "6", "7", "8"});

  const main_layout::Box pairs = main_layout::PairsSelector;
  state.turnNumComboBox =
      std::make_unique<TurnNumComboBox>(state, pairs.x, pairs.y, pairs.w, pairs.h);
  // The texts run 1 to 4, the range MostSelectablePairs allows.
  state.turnNumComboBox->setItems({"1", "2", "3", "4"});

  const main_layout::Box generate = main_layout::GenerateButton;
  state.generateButton =
      std::make_unique<GenerateButton>(state, generate.x, generate.y, generate.w, generate.h);
}

// Resetting a pointer destroys its widget; a second call finds every pointer already empty and
// does nothing.
void shutdownWidgets(UiState& state) {
  state.chainNumComboBox.reset();
  state.colorStepButtons.clear();
  state.turnNumComboBox.reset();
  state.generateButton.reset();
}
