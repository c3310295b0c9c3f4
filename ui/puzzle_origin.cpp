#include "ui/puzzle_origin.h"

#include <cstddef>

#include "puzzlegen/puzzle_goal.h"
#include "ui/ui_state.h"

void notePuzzleOrigin(UiState& state) {
  PuzzleOrigin& origin = state.puzzleOrigin;
  origin.chainField = state.chainFields.shown;
  origin.chainIndex = state.chainFields.index;
  origin.chainLength = chainFieldGoal(state.chainFields.shown);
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
