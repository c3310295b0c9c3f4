#include "ui/one_answer_mode.h"

#include <cstddef>
#include <cstdint>

#include "ui/background_work.h"
#include "ui/ui_state.h"

void showOneAnswerPuzzle(UiState& state, int index) {
  if (index < 0 || index >= static_cast<int>(state.oneAnswerPuzzles.size())) return;
  const std::size_t entry = static_cast<std::size_t>(index);
  state.currentPuzzleIndex = index;
  state.currentPuzzle = state.oneAnswerPuzzles[entry];
  const std::int32_t chain = state.oneAnswerChainIndices[entry];
  if (chain < 0 || chain >= static_cast<std::int32_t>(state.chainFields.size())) return;
  state.currentChainIndex = chain;
  state.currentChainField = state.chainFields[static_cast<std::size_t>(chain)];
}

void browsePuzzles(UiState& state, int step) {
  const int target = state.currentPuzzleIndex + step;
  if (state.oneAnswerMode) {
    showOneAnswerPuzzle(state, target);
    return;
  }
  const std::vector<Puzzle>& puzzles = state.puzzleGenerator.puzzles;
  if (target < 0 || target >= static_cast<int>(puzzles.size())) return;
  state.currentPuzzleIndex = target;
  state.currentPuzzle = puzzles[static_cast<std::size_t>(target)];
}

void toggleOneAnswerMode(UiState& state) {
  if (!state.oneAnswerMode) {
    startOneAnswerCollection(state);
    return;
  }
  leaveOneAnswerMode(state);
  state.currentPuzzleIndex = 0;
  if (!state.puzzleGenerator.puzzles.empty()) {
    state.currentPuzzle = state.puzzleGenerator.puzzles.front();
  }
}

void leaveOneAnswerMode(UiState& state) {
  state.oneAnswerMode = false;
  state.oneAnswerPuzzles.clear();
  state.oneAnswerChainIndices.clear();
}
