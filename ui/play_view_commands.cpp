#include <iostream>
#include <utility>

#include "kit/kit.h"
#include "play/play_session.h"
#include "ui/editor.h"
#include "ui/play_view.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// True in the first frame a key is seen down; holding it does not repeat.
bool pressed(const UiState& state, int key) {
  return state.keyCounts[key] == 1;
}

// The console line of a decided game: ">クリア 4連鎖" or ">失敗 2連鎖".
void printResult(const PlaySession& session) {
  const char* word = session.result() == PlayResult::Cleared ? "クリア" : "失敗";
  std::cout << '>' << word << ' ' << session.longestChain() << "連鎖\n" << std::flush;
}

}  // namespace

void openPlayView(UiState& state) {
  if (shownPuzzle(state).pairCount() == 0) {
    showScreenMessage(state, "遊ぶ問題がありません: Tで問題を作ってください");
    std::cout << ">問題なし\n" << std::flush;
    return;
  }
  state.chainPlayback.stop();
  // A puzzle is played by the rules it was made under.
  const RuleSet rules{state.puzzleGenerator.realRules};
  PlayPuzzle puzzle = playPuzzleOf(shownPuzzle(state), rules);
  puzzle.goal = shownGoalOf(state, shownPuzzle(state));
  state.playView.session = PlaySession(std::move(puzzle));
  state.playView.shown = true;
}

void updatePlayView(UiState& state) {
  if (pressed(state, kit::key::Escape)) {
    state.playView.shown = false;
    return;
  }
  PlaySession& session = state.playView.session;
  const int now = kit::nowMilliseconds();
  if (pressed(state, kit::key::R)) session.restart();
  if (pressed(state, kit::key::A)) session.playNextAnswer(now);
  if (pressed(state, kit::key::Backspace)) session.takeBack();
  if (pressed(state, kit::key::Left)) session.moveLeft();
  if (pressed(state, kit::key::Right)) session.moveRight();
  if (pressed(state, kit::key::X)) session.turnClockwise();
  if (pressed(state, kit::key::Z)) session.turnCounterClockwise();
  if (pressed(state, kit::key::Down)) session.drop(now);
  if (session.advance(now)) printResult(session);
}

void startChainPlayback(UiState& state) {
  state.chainPlayback.start(state.chainFields.shown, kit::nowMilliseconds());
}

// A chain field put on display meanwhile (browsed or newly found) ends the watching.
void advanceChainPlayback(UiState& state) {
  ChainPlayback& playback = state.chainPlayback;
  if (playback.running() && playback.startedFrom() != state.chainFields.shown) playback.stop();
  playback.advance(kit::nowMilliseconds());
}
