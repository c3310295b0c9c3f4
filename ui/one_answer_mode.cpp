#include "ui/one_answer_mode.h"

#include <cstddef>

#include "ui/ui_state.h"

void showOneAnswerPuzzle(UiState& state, int index) {
  OneAnswerMode& mode = state.oneAnswer;
  if (!mode.puzzles.showAt(index)) return;
  state.chainFields.showAt(mode.chainIndices[static_cast<std::size_t>(index)]);
}

void browsePuzzles(UiState& state, int step) {
  if (state.oneAnswer.on) {
    showOneAnswerPuzzle(state, state.oneAnswer.puzzles.index + step);
    return;
  }
  state.puzzles.step(step);
}

void leaveOneAnswerMode(UiState& state) {
  OneAnswerMode& mode = state.oneAnswer;
  if (mode.on) state.puzzles.takeDisplayFrom(mode.puzzles);
  mode = OneAnswerMode{};
}
