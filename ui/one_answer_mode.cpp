#include "ui/one_answer_mode.h"

#include "ui/ui_state.h"

// The list's generation grows on: a puzzle shown from the old list is no longer the list's.
void leaveOneAnswerMode(UiState& state) {
  const std::uint32_t generation = state.oneAnswer.puzzles.generation;
  state.oneAnswer = OneAnswerMode{};
  state.oneAnswer.puzzles.generation = generation + 1;
}
