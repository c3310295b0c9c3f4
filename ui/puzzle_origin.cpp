#include "ui/puzzle_origin.h"

#include <cstddef>

#include "field/chain_simulator.h"
#include "ui/ui_state.h"

void notePuzzleOrigin(UiState& state) {
  PuzzleOrigin& origin = state.puzzleOrigin;
  origin.chainField = state.chainFields.shown;
  origin.chainIndex = state.chainFields.index;
  Field fired = state.chainFields.shown;
  origin.chainLength = static_cast<std::int32_t>(simulateChain(fired).size());
}

bool puzzleFromAnotherChainField(const UiState& state) {
  return state.puzzleOrigin.chainIndex >= 0 &&
         !(state.chainFields.shown == state.puzzleOrigin.chainField);
}

bool puzzleOriginInList(const UiState& state) {
  const std::int32_t index = state.puzzleOrigin.chainIndex;
  return state.chainFields.has(index) &&
         state.chainFields.items[static_cast<std::size_t>(index)] == state.puzzleOrigin.chainField;
}
