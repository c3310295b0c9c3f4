#include "ui/finished_work.h"

#include <utility>

#include "ui/display_steps.h"
#include "ui/one_answer_mode.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

void showChainSearchResults(UiState& state, std::vector<Field> found) {
  if (found.empty()) {
    showScreenMessage(state, "連鎖が見つかりません: 色の並びを変えてください");
    return;
  }
  leaveOneAnswerMode(state);
  state.chainFields.replace(std::move(found));
  // The source as the search left it: each collection of this list starts from it.
  state.chainFieldsRandom = state.random;
  showChainFieldAt(state, 0);
}

void showGeneratedPuzzles(UiState& state, std::vector<Puzzle> made, const ChainFieldShown& madeFrom,
                          bool realRules) {
  leaveOneAnswerMode(state);
  state.puzzles.replace(std::move(made));
  state.puzzlesMadeFrom = madeFrom;
  state.puzzlesRealRules = realRules;
  showPuzzleAt(state, PuzzleList::Made, 0);
}

void showNoPuzzlesMade(UiState& state, const std::string& why) {
  // Any key or click takes a message down before the commands run, so one that is up now was
  // put up in this frame: the search just before said why there is no chain field.
  if (state.display.chainField.source == Source::Nothing && !state.screenMessage.text.empty()) {
    return;
  }
  showScreenMessage(state, why);
}
