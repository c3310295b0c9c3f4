/*
 * Drives one play of a puzzle. Steering changes pair_ only while steerable. A drop stores the
 * settled field in history_ and starts a chain timeline, and advance finishes that turn once the
 * timeline ends, deciding the result after the last pair. Answer playback uses the same path:
 * stepAnswer makes one move, turn or drop each AnswerActionMilliseconds, and advance interleaves
 * these with the chains they start.
 */
#include "play/play_session.h"

#include <algorithm>
#include <utility>

#include "puzzlegen/puzzle_goal.h"
#include "rules/placements.h"
#include "rules/real_rules.h"
#include "solver/answers.h"

PlayPuzzle playPuzzleOf(const Puzzle& puzzle, RuleSet rules) {
  PlayPuzzle play;
  play.start = puzzle.field;
  play.rules = rules;
  for (int i = 0; i < puzzle.pairCount(); ++i) play.pairs.push_back(puzzle.pairToPlay(i));
  play.goal = puzzleGoal(puzzle);
  return play;
}

PlaySession::PlaySession(PlayPuzzle puzzle) : puzzle_(std::move(puzzle)) {
  // restart sets field_ from the start field, so a constructed session stands at its first pair.
  restart();
}

bool PlaySession::steerable() const {
  return !running_ && !answering_ && hasCurrentPair() && result_ == PlayResult::Playing;
}

void PlaySession::moveLeft() {
  if (steerable()) pair_ = movedPair(field_, pair_, -1, puzzle_.rules);
}

void PlaySession::moveRight() {
  if (steerable()) pair_ = movedPair(field_, pair_, +1, puzzle_.rules);
}

void PlaySession::turnClockwise() {
  if (steerable()) pair_ = turnedPair(field_, pair_, true, puzzle_.rules);
}

void PlaySession::turnCounterClockwise() {
  if (steerable()) pair_ = turnedPair(field_, pair_, false, puzzle_.rules);
}

void PlaySession::drop(int now) {
  if (steerable()) dropAt(now);
}

bool PlaySession::dropAt(int at) {
  const PairColors colors = currentColors();
  PairLanding landing;
  // On either failure nothing changes and false is returned, which stepAnswer takes as the end of
  // the answer.
  if (!placementAllowed(field_, pair_.placement(), colors, puzzle_.rules) ||
      !landPair(field_, pair_.placement(), colors, landing)) {
    return false;
  }
  Field landed = field_;
  placePair(landed, landing);
  // Pushed before the chain runs, so takeBack restores the state before this drop; history_'s size
  // is also the current pair's index.
  history_.push_back({field_, longestChain_});
  timeline_ = chainTimeline(landed, LandedMilliseconds);
  timelineStart_ = at;
  now_ = at;
  running_ = true;
  return true;
}

void PlaySession::takeBack() {
  if (running_ || answering_ || history_.empty()) return;
  field_ = history_.back().field;
  longestChain_ = history_.back().longestChain;
  history_.pop_back();
  pair_ = FallingPair{};
  lastChain_ = 0;
  result_ = PlayResult::Playing;
}

void PlaySession::restart() {
  field_ = puzzle_.start;
  settle(field_);
  pair_ = FallingPair{};
  history_.clear();
  longestChain_ = 0;
  lastChain_ = 0;
  result_ = PlayResult::Playing;
  running_ = false;
  answering_ = false;
}

bool PlaySession::playNextAnswer(int now) {
  if (!answers_) {
    // Found once and kept; nextAnswer_ wraps, so with 3 answers the calls play 0, 1, 2, 0.
    answers_ = findAnswers(puzzle_.start, puzzle_.pairs, puzzle_.goal, puzzle_.rules).list;
  }
  if (answers_->empty()) return false;
  restart();
  answer_ = (*answers_)[nextAnswer_];
  nextAnswer_ = (nextAnswer_ + 1) % answers_->size();
  answering_ = true;
  now_ = now;
  // The first action comes one interval after `now`.
  nextActionAt_ = now + AnswerActionMilliseconds;
  return true;
}

// One step toward the answer's placement of the current pair: a vertical pair is first moved
// to its column, then turned; a pair pushed aside by a turn is moved back; then it is dropped.
// A step that changes nothing ends the playback rather than repeating it forever.
void PlaySession::stepAnswer(int at) {
  // history_'s size is the index of the current pair in answer_.
  const PairPlacement target = answer_[history_.size()];
  const FallingPair before = pair_;
  const int toward = target.column < pair_.column ? -1 : +1;
  if (pair_.column != target.column && pair_.rotation == SecondAbove) {
    pair_ = movedPair(field_, pair_, toward, puzzle_.rules);
  } else if (pair_.rotation != target.rotation) {
    // Clockwise counts the rotation down, so this is the number of clockwise turns needed. From
    // above (2) to below (0) it is 2, so the pair turns clockwise; from above to left (3) it is 3,
    // so it turns counter-clockwise once.
    const bool clockwise = (pair_.rotation - target.rotation + 4) % 4 <= 2;
    pair_ = turnedPair(field_, pair_, clockwise, puzzle_.rules);
  } else if (pair_.column != target.column) {
    pair_ = movedPair(field_, pair_, toward, puzzle_.rules);
  } else {
    if (!dropAt(at)) answering_ = false;
    return;
  }
  if (pair_ == before) answering_ = false;
}

void PlaySession::finishTurn() {
  running_ = false;
  field_ = timeline_.settled;
  lastChain_ = timeline_.chainLength;
  longestChain_ = std::max(longestChain_, lastChain_);
  pair_ = FallingPair{};
  const bool lost = puzzle_.rules.realRules && gameIsLost(field_);
  if (lost || !hasCurrentPair()) {
    // A loss fails even when the goal chain was reached.
    result_ = !lost && longestChain_ >= puzzle_.goal ? PlayResult::Cleared : PlayResult::Failed;
    answering_ = false;
  }
}

bool PlaySession::advance(int now) {
  now_ = now;
  bool decided = false;
  for (;;) {
    if (running_) {
      // A settled chain may be followed by answer actions already due, and those may start chains;
      // the loop runs until neither is due at `now`.
      const int settledAt = timelineStart_ + timeline_.endsAt;
      if (now < settledAt) break;
      finishTurn();
      decided = decided || result_ != PlayResult::Playing;
      // A timeline started at 1000 and ending at 500 settles at 1500, so the next action comes no
      // earlier than 1650.
      nextActionAt_ = std::max(nextActionAt_, settledAt + AnswerActionMilliseconds);
      continue;
    }
    if (!answering_ || now < nextActionAt_) break;
    // Actions run at their scheduled times, not at `now`, so a late call replays them in order.
    const int at = nextActionAt_;
    nextActionAt_ = at + AnswerActionMilliseconds;
    stepAnswer(at);
  }
  return decided;
}

const Field& PlaySession::shownField() const {
  return running_ ? frameAt(timeline_, now_ - timelineStart_).field : field_;
}

std::span<const int> PlaySession::flashingCells() const {
  if (!running_) return {};
  return frameAt(timeline_, now_ - timelineStart_).flashing;
}

int PlaySession::chainCount() const {
  return running_ ? frameAt(timeline_, now_ - timelineStart_).chain : lastChain_;
}

bool PlaySession::hasCurrentPair() const {
  return history_.size() < puzzle_.pairs.size() && result_ == PlayResult::Playing;
}

PairColors PlaySession::currentColors() const {
  return hasCurrentPair() ? puzzle_.pairs[history_.size()] : PairColors{};
}

std::span<const PairColors> PlaySession::pairsToCome() const {
  // The clamp keeps subspan in range: with 3 pairs all played, next is 3 and the span is empty.
  const std::size_t next = std::min(history_.size() + 1, puzzle_.pairs.size());
  return std::span<const PairColors>(puzzle_.pairs).subspan(next);
}

std::optional<PairLanding> PlaySession::ghost() const {
  if (!hasCurrentPair() || running_) return std::nullopt;
  PairLanding landing;
  if (!landPair(field_, pair_.placement(), currentColors(), landing) || !landsInField(landing)) {
    return std::nullopt;
  }
  return landing;
}
