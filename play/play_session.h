#pragma once
// A puzzle being played: the start field, its pairs in play order, the goal chain and the
// rules. The player steers the current pair, drops it, and watches its chain on a timeline
// driven by a millisecond clock value handed in; input waits until the field has settled.
// Once the last pair's turn has settled the result is known: cleared when a chain of the goal's
// length or longer was made, else failed. Pairs can be taken back, the puzzle restarted, and
// the puzzle's distinct answers played one after the other.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "field/field.h"
#include "field/pair_landing.h"
#include "play/chain_timeline.h"
#include "play/falling_pair.h"
#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"

// What the player is asked to do with which pieces.
struct PlayPuzzle {
  Field start;
  std::vector<PairColors> pairs;  // in play order
  int goal = 0;                   // chain steps to make
  RuleSet rules;
};

// A generated puzzle as a play puzzle; its goal is the chain its stored answer makes.
PlayPuzzle playPuzzleOf(const Puzzle& puzzle, RuleSet rules);

enum class PlayResult { Playing, Cleared, Failed };

// Milliseconds between the moves, turns and drops of an answer being played.
inline constexpr int AnswerActionMilliseconds = 150;

class PlaySession {
 public:
  PlaySession() = default;
  explicit PlaySession(PlayPuzzle puzzle);

  const PlayPuzzle& puzzle() const { return puzzle_; }

  // Steering the current pair; each does nothing while a chain runs, an answer is being
  // played or no pair is left.
  void moveLeft();
  void moveRight();
  void turnClockwise();
  void turnCounterClockwise();
  // Drops the current pair at time `now`; nothing when the pair cannot land in the field.
  void drop(int now);
  // Takes back the last pair played (its chain undone); nothing while a chain runs.
  void takeBack();
  // Back to the start field with the first pair.
  void restart();
  // Restarts and plays the next distinct answer from time `now` (the first one at the first
  // call, and after the last the first again); false when the puzzle has no answer.
  bool playNextAnswer(int now);

  // Runs the chain and the answer being played up to time `now`. True exactly once: in the
  // call in which the last pair's turn settles and the result becomes known.
  bool advance(int now);

  // The field to draw now, with the pieces flashing in it.
  const Field& shownField() const;
  std::span<const int> flashingCells() const;
  // The chain count to show: the steps of the chain running or last made.
  int chainCount() const;
  // The longest chain made so far.
  int longestChain() const { return longestChain_; }
  // True when no chain runs: the field is settled.
  bool settled() const { return !running_; }
  bool playingAnswer() const { return answering_; }

  // How many pairs have been dropped; the current pair is the next one.
  int pairsPlayed() const { return static_cast<int>(history_.size()); }
  bool hasCurrentPair() const;
  FallingPair currentPair() const { return pair_; }
  PairColors currentColors() const;
  // The pairs after the current one, in play order.
  std::span<const PairColors> pairsToCome() const;
  // Where the current pair lands when dropped now; nothing when it cannot land in the field.
  std::optional<PairLanding> ghost() const;

  PlayResult result() const { return result_; }

 private:
  struct Before {
    Field field;
    int longestChain = 0;
  };

  bool steerable() const;
  bool dropAt(int at);
  void stepAnswer(int at);
  void finishTurn();

  PlayPuzzle puzzle_;
  Field field_;  // settled field
  FallingPair pair_;
  std::vector<Before> history_;  // the state before each pair dropped
  int longestChain_ = 0;
  PlayResult result_ = PlayResult::Playing;

  bool running_ = false;  // a chain runs on timeline_
  ChainTimeline timeline_;
  int timelineStart_ = 0;
  int now_ = 0;

  int lastChain_ = 0;  // the chain of the last turn that settled

  bool answering_ = false;  // the pairs are steered to answer_ one step at a time
  std::vector<PairPlacement> answer_;
  int nextActionAt_ = 0;
  std::optional<std::vector<std::vector<PairPlacement>>> answers_;  // found at the first A
  std::size_t nextAnswer_ = 0;
};
