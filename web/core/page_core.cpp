// The rules core the two pages call: the puzzle being played and the chain being watched, read
// from the bodies the links carry and run by the program's own rules, solver and link readers.
// The pages pass their clock in milliseconds and read what to draw from one block of numbers.

#include <cstdint>
#include <string>
#include <vector>

#include "export/chain_link_reader.h"
#include "export/puzzle_link_reader.h"
#include "play/chain_playback.h"
#include "play/play_session.h"
#include "rules/vanishing.h"
#include "solver/answers.h"

namespace {

// What a page draws, in the order of the block the pages read (kept in step with core.js).
struct PageView {
  std::int32_t cells[FieldCells];     // the field to draw, Field::cells order
  std::int32_t flashing[FieldCells];  // 1 for a piece about to vanish
  std::int32_t pairColumn;            // the current pair: 0 when none is shown
  std::int32_t pairRotation;
  std::int32_t pairColor1;
  std::int32_t pairColor2;
  std::int32_t ghost[6];    // where its pieces land, (column, row, colour) twice; 0s when it cannot
  std::int32_t chainCount;  // the steps of the chain running or last made
  std::int32_t longestChain;  // the longest chain made so far
  std::int32_t pairsPlayed;
  std::int32_t result;  // 0 playing, 1 cleared, 2 failed; for a chain 1 once it has ended
  std::int32_t playingAnswer;
  std::int32_t running;  // 1 while a chain runs or an answer is played: the clock must go on
};

PageView view;
std::string error;
PuzzleLinkContents puzzle;
PlaySession session;
Field chainField;
ChainPlayback playback;
std::vector<VanishStep> chainSteps;
bool chainWatched = false;
std::int64_t answerCount = -1;  // counted at the first request

void showField(const Field& field, std::span<const int> flashing) {
  for (int i = 0; i < FieldCells; ++i) {
    view.cells[i] = field.cells[i];
    view.flashing[i] = 0;
  }
  for (const int i : flashing) view.flashing[i] = 1;
}

int resultCode(PlayResult result) {
  switch (result) {
    case PlayResult::Cleared:
      return 1;
    case PlayResult::Failed:
      return 2;
    default:
      return 0;
  }
}

void showSession() {
  view = PageView{};
  showField(session.shownField(), session.flashingCells());
  if (session.hasCurrentPair() && session.settled()) {
    const FallingPair pair = session.currentPair();
    const PairColors colors = session.currentColors();
    view.pairColumn = pair.column;
    view.pairRotation = pair.rotation;
    view.pairColor1 = colors.color1;
    view.pairColor2 = colors.color2;
    if (const std::optional<PairLanding> ghost = session.ghost()) {
      for (int k = 0; k < 2; ++k) {
        view.ghost[3 * k] = ghost->pieces[k].column;
        view.ghost[3 * k + 1] = ghost->pieces[k].row;
        view.ghost[3 * k + 2] = ghost->pieces[k].color;
      }
    }
  }
  view.chainCount = session.chainCount();
  view.longestChain = session.longestChain();
  view.pairsPlayed = session.pairsPlayed();
  view.result = resultCode(session.result());
  view.playingAnswer = session.playingAnswer() ? 1 : 0;
  view.running = session.playingAnswer() || !session.settled() ? 1 : 0;
}

void showPlayback() {
  view = PageView{};
  if (playback.running()) {
    showField(playback.shownField(), playback.flashingCells());
    view.chainCount = playback.chainCount();
  } else {
    showField(chainField, {});
    view.chainCount = chainWatched ? static_cast<int>(chainSteps.size()) : 0;
  }
  view.result = chainWatched && !playback.running() ? 1 : 0;
  view.running = playback.running() ? 1 : 0;
}

}  // namespace

extern "C" {

// The block of numbers the pages read what to draw from.
const PageView* pageView() {
  return &view;
}

// Why the last body could not be read, in one line; empty when it was read.
const char* bodyError() {
  return error.c_str();
}

// Reads a puzzle body (or a whole puzzle link) and starts playing it: 1 when it is a puzzle.
int openPuzzle(const char* body) {
  puzzle = readPuzzleLink(body);
  error = puzzle.error;
  answerCount = -1;
  if (error.empty()) {
    error = answerInputError(puzzle.field, puzzle.pairs, puzzle.goal);
    if (!error.empty()) error = "the puzzle link cannot be played: " + error;
  }
  if (!error.empty()) return 0;
  session = PlaySession(PlayPuzzle{puzzle.field, puzzle.pairs, puzzle.goal, RuleSet{}});
  showSession();
  return 1;
}

int goalOfPuzzle() {
  return puzzle.goal;
}
int puzzlePairCount() {
  return static_cast<int>(puzzle.pairs.size());
}
// The colours of pair `index` (0 is the first to play), first piece then second as 10 * c1 + c2.
int puzzlePairColors(int index) {
  const PairColors pair = puzzle.pairs.at(static_cast<std::size_t>(index));
  return 10 * pair.color1 + pair.color2;
}

// The number of distinct answers, counted by the program's solver (as a double: it is exact up
// to 2^53, far beyond what a few pairs allow).
double puzzleAnswerCount() {
  if (answerCount < 0) answerCount = countAnswers(puzzle.field, puzzle.pairs, puzzle.goal);
  return static_cast<double>(answerCount);
}

// The play view's actions; each takes the page's clock where time matters and returns whether
// the result became known in the advance that follows.
void moveLeft() {
  session.moveLeft();
  showSession();
}
void moveRight() {
  session.moveRight();
  showSession();
}
void turnClockwise() {
  session.turnClockwise();
  showSession();
}
void turnCounterClockwise() {
  session.turnCounterClockwise();
  showSession();
}
void dropCurrentPair(int now) {
  session.drop(now);
  showSession();
}
void takeBack() {
  session.takeBack();
  showSession();
}
void restart() {
  session.restart();
  showSession();
}
// 0 when the puzzle has no answer to play.
int playNextAnswer(int now) {
  const bool started = session.playNextAnswer(now);
  showSession();
  return started ? 1 : 0;
}
int advancePuzzle(int now) {
  const bool decided = session.advance(now);
  showSession();
  return decided ? 1 : 0;
}

// Reads the 78 digits of a chain link (or a whole chain link): 1 when they are a chain field.
int openChain(const char* digits) {
  const ChainLinkContents contents = readChainLink(digits);
  error = contents.error;
  if (!error.empty()) return 0;
  chainField = contents.field;
  Field fired = chainField;
  chainSteps = fireChain(fired);
  chainWatched = false;
  playback.stop();
  showPlayback();
  return 1;
}

// The length of the chain the field fires.
int chainLengthOfField() {
  return static_cast<int>(chainSteps.size());
}
int chainStepGroupCount(int step) {
  return static_cast<int>(chainSteps.at(static_cast<std::size_t>(step)).groups.size());
}
// Group `group` of chain step `step` as 100 * colour + size.
int chainStepGroup(int step, int group) {
  const VanishedGroup& found =
      chainSteps.at(static_cast<std::size_t>(step)).groups.at(static_cast<std::size_t>(group));
  return 100 * found.color + found.size;
}

void playChain(int now) {
  playback.start(chainField, now);
  chainWatched = true;
  showPlayback();
}
// 1 while the chain still runs.
int advanceChain(int now) {
  playback.advance(now);
  showPlayback();
  return playback.running() ? 1 : 0;
}

}  // extern "C"
