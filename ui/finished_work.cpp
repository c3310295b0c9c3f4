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
  if (state.chainFields.items.empty()) {
    // Any key or click takes a message down before the commands run, so one that is up now was
    // put up in this frame: the search just before said why there is no chain field.
    if (state.screenMessage.text.empty()) {
      showScreenMessage(state, "問題を作れません: 先にCで連鎖を探してください");
    }
    return;
  }
  showScreenMessage(state, "問題を作れません: 手数を減らすか別の連鎖で");
}

void showOneAnswerPuzzlesFound(UiState& state, const OneAnswerFeed& feed) {
  OneAnswerMode& mode = state.oneAnswer;
  feed.copyNew(mode.puzzles.items, mode.chainIndices);
  if (mode.on || mode.puzzles.items.empty()) return;
  mode.on = true;
  showOneAnswerPuzzle(state, 0);
}

void endOneAnswerCollection(UiState& state, const OneAnswerFeed& feed) {
  showOneAnswerPuzzlesFound(state, feed);
  if (state.oneAnswer.on) return;
  state.oneAnswer = OneAnswerMode{};
  showScreenMessage(state, "一答問題なし: 連鎖を長く/手数を減らす/色を変える");
}

void dropOneAnswerCollection(UiState& state, std::int32_t chainIndexBefore) {
  const bool wasOn = state.oneAnswer.on;
  state.oneAnswer = OneAnswerMode{};
  if (wasOn) state.chainFields.showAt(chainIndexBefore);
}
