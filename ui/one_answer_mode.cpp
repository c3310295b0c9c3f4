#include "ui/one_answer_mode.h"

#include "ui/ui_state.h"

void clearOneAnswerMode(UiState& state) {
  const std::uint32_t generation = state.oneAnswer.puzzles.generation;
  state.oneAnswer = OneAnswerMode{};
  state.oneAnswer.puzzles.generation = generation + 1;
}

void leaveOneAnswerMode(UiState& state) {
  clearOneAnswerMode(state);
}
