#include "ui/finished_work.h"

#include <utility>

#include "ui/one_answer_mode.h"
#include "ui/puzzle_origin.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

void showChainSearchResults(UiState& state) {
  const std::vector<Field>& found = state.chainGenerator.results;
  if (found.empty()) {
    showScreenMessage(state, "連鎖が見つかりません: 色の並びを変えてください");
    return;
  }
  leaveOneAnswerMode(state);
  state.chainFields.replace(found);
}

void showGeneratedPuzzles(UiState& state) {
  leaveOneAnswerMode(state);
  state.puzzles.replace(state.puzzleGenerator.puzzles);
  notePuzzleOrigin(state);
}

void showNoPuzzlesMade(UiState& state) {
  state.puzzles.items.clear();
  showScreenMessage(state, "問題を作れません: 手数を減らすか別の連鎖で");
}

void showOneAnswerPuzzles(UiState& state, std::vector<Puzzle> puzzles,
                          std::vector<std::int32_t> chainIndices) {
  OneAnswerMode& mode = state.oneAnswer;
  mode.puzzles.takeDisplayFrom(browsedPuzzles(state));
  mode.puzzles.items = std::move(puzzles);
  mode.chainIndices = std::move(chainIndices);
  mode.on = true;
  showOneAnswerPuzzle(state, 0);
}
