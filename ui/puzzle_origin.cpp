#include "ui/puzzle_origin.h"

#include <cstddef>

#include "puzzlegen/puzzle_goal.h"
#include "ui/ui_state.h"

void notePuzzleOrigin(UiState& state) {
  PuzzleOrigin& origin = state.puzzleOrigin;
  origin.chainField = state.currentChainField;
  origin.chainIndex = state.currentChainIndex;
  origin.chainLength = chainFieldGoal(state.currentChainField);
}

bool puzzleFromAnotherChainField(const UiState& state) {
  return state.puzzleOrigin.chainIndex >= 0 &&
         !(state.currentChainField == state.puzzleOrigin.chainField);
}

bool puzzleOriginInList(const UiState& state) {
  const std::int32_t index = state.puzzleOrigin.chainIndex;
  return 0 <= index && index < static_cast<std::int32_t>(state.chainFields.size()) &&
         state.chainFields[static_cast<std::size_t>(index)] == state.puzzleOrigin.chainField;
}
