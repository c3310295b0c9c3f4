/*
 * Defines the play view's key table and the commands that open, clock and leave it, and the chain
 * watching on the generator screen. Opening stops any chain being watched, builds a fresh
 * PlaySession and switches the screen. advancePlayView then clocks the session each frame and
 * prints the console line in the frame the session reports the game decided. Escape goes back to
 * whichever screen the view was opened over.
 */
#include <iostream>
#include <utility>

#include "kit/kit.h"
#include "play/play_session.h"
#include "ui/key_tables.h"
#include "ui/play_view.h"
#include "ui/screen_message.h"
#include "ui/ui_state.h"

namespace {

// The console line of a decided game: ">クリア 4連鎖" or ">失敗 2連鎖".
void printResult(const PlaySession& session) {
  const char* word = session.result() == PlayResult::Cleared ? "クリア" : "失敗";
  std::cout << '>' << word << ' ' << session.longestChain() << "連鎖\n" << std::flush;
}

PlaySession& session(UiState& state) {
  return state.playView.session;
}

// Escape: back to the screen the view was opened over.
void leavePlayView(UiState& state) {
  // Any screen other than PlayOverEditor leads back to the generator screen.
  state.screen = state.screen == Screen::PlayOverEditor ? Screen::Editor : Screen::Generator;
}

// Commands run in this order when several keys arrive in one frame. Right and Z have empty names
// so that the help shows them under their neighbours' "←→" and "X/Z" entries. The answer playback
// and the drop take the kit clock so the session can time what follows.
constexpr KeyCommand PlayKeys[] = {
    {kit::key::Escape, false, "Esc", "戻る", leavePlayView},
    {kit::key::R, false, "R", "最初から", [](UiState& s) { session(s).restart(); }},
    {kit::key::A, false, "A", "答え",
     [](UiState& s) { session(s).playNextAnswer(kit::nowMilliseconds()); }},
    {kit::key::Backspace, false, "BS", "一手戻す", [](UiState& s) { session(s).takeBack(); }},
    {kit::key::Left, false, "←→", "移動", [](UiState& s) { session(s).moveLeft(); }},
    {kit::key::Right, false, "", "", [](UiState& s) { session(s).moveRight(); }},
    {kit::key::X, false, "X/Z", "回転", [](UiState& s) { session(s).turnClockwise(); }},
    {kit::key::Z, false, "", "", [](UiState& s) { session(s).turnCounterClockwise(); }},
    {kit::key::Down, false, "↓", "落とす",
     [](UiState& s) { session(s).drop(kit::nowMilliseconds()); }},
};

}  // namespace

std::span<const KeyCommand> playKeys() {
  return PlayKeys;
}

void openPlayView(UiState& state) {
  const PuzzleShown& shown = state.display.puzzle;
  if (!shown.shown()) {
    // With no pairs on display, the hint depends on whether a chain field was ever put on display:
    // none yet points to C, otherwise to T.
    showScreenMessage(state, state.display.chainField.source == Source::Nothing
                                 ? "遊ぶ問題がありません: 先にCで連鎖を探してください"
                                 : "遊ぶ問題がありません: Tで問題を作ってください");
    std::cout << ">問題なし\n" << std::flush;
    return;
  }
  // Watching stops first, because the play view draws over the same large field area at the left.
  state.chainPlayback.stop();
  // The puzzle is played under the rules its record says it was made under, and the goal is set
  // from the record afterwards.
  PlayPuzzle puzzle = playPuzzleOf(shown.puzzle, RuleSet{shown.realRules});
  puzzle.goal = shown.goal;
  state.playView.session = PlaySession(std::move(puzzle));
  state.screen = Screen::PlayOverGenerator;
}

void playOverEditor(UiState& state, PlayPuzzle puzzle) {
  state.chainPlayback.stop();
  state.playView.session = PlaySession(std::move(puzzle));
  state.screen = Screen::PlayOverEditor;
}

void advancePlayView(UiState& state) {
  if (!playViewShown(state.screen)) return;
  // The result line is printed only in a frame where advance returns true, so a decided game
  // prints it once, not every frame.
  if (session(state).advance(kit::nowMilliseconds())) printResult(session(state));
}

void startChainPlayback(UiState& state) {
  state.chainPlayback.start(shownChainField(state), kit::nowMilliseconds());
}

// A chain field put on display meanwhile (browsed or newly found) ends the watching.
void advanceChainPlayback(UiState& state) {
  ChainPlayback& playback = state.chainPlayback;
  // The watched chain is compared with the field on display every frame, and it stops before
  // advancing once they differ.
  if (playback.running() && playback.startedFrom() != shownChainField(state)) playback.stop();
  playback.advance(kit::nowMilliseconds());
}
