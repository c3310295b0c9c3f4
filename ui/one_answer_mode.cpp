#include "ui/one_answer_mode.h"

#include <cstddef>

#include "ui/puzzle_origin.h"
#include "ui/ui_state.h"

// Each puzzle of the list was found to have one answer under the mode's rules: its count is
// known and is not worked out again on the frame.
void showOneAnswerPuzzle(UiState& state, int index) {
  OneAnswerMode& mode = state.oneAnswer;
  if (!mode.puzzles.showAt(index)) return;
  state.chainFields.showAt(mode.chainIndices[static_cast<std::size_t>(index)]);
  if (mode.countedHere && mode.realRules == state.realRules) {
    state.shownAnswers = ShownAnswerCount{mode.puzzles.shown, mode.realRules, 1};
  }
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
  if (mode.on) {
    state.puzzleOrigin = shownPuzzleOrigin(state);
    state.puzzles.takeDisplayFrom(mode.puzzles);
  }
  mode = OneAnswerMode{};
}
