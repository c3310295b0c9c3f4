#pragma once
// The answers of a puzzle, for a start field, its pairs in play order, a goal chain length and
// the rules. An answer is one legal placement per pair, in play order, such that nothing
// vanishes before the last pair and the last pair fires a chain of exactly the goal length;
// under the real rules every placement can also be reached, and no turn (the last one after
// its chain included) ends with column 3, row 12 filled. Two answers are the same when every
// pair puts the same colours into the same cells; only distinct answers are counted.
// The start field is settled first, as the game would.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "rules/rule_set.h"

inline constexpr int MaxAnswerPairs = 12;

// One answer: a placement per pair, in play order.
using Answer = std::vector<PairPlacement>;

// The distinct answers: their number and, when listed, one placement list each, in
// lexicographic order of the placements (column, then rotation) pair by pair in play order.
struct Answers {
  std::int64_t count = 0;
  std::vector<Answer> list;
};

// Why a puzzle cannot be solved, in one sentence; empty when it can (1 to 12 pairs of red,
// green, blue or yellow pieces, a field of pieces the game knows, a goal of 1 or more).
std::string answerInputError(const Field& start, std::span<const PairColors> pairs, int goal);

class PositionMemo;

// How far a solve has got, for a caller that shows the progress of a long one (7 pairs or more
// can take minutes).
struct SolveProgress {
  // The positions searched so far: the start field and every field the pairs before the last,
  // placed so that nothing vanishes, leave on the way (each is one node of the search).
  std::int64_t positions = 0;
  bool finished = false;  // the solve has ended: `positions` is its total
};

// Told of a solve's progress, on the thread that solves; it may not call the solver back.
using SolveProgressReport = std::function<void(const SolveProgress&)>;

// Positions between two reports by default: a quarter to a whole second of a long solve (one to
// four million positions a second, by the machine and its load).
inline constexpr std::int64_t DefaultProgressInterval = std::int64_t{1} << 20;

// The fast solver: bit-mask fields, the branch cut at the first early vanish, and a memo of
// the answer counts of positions reached twice. Reuse one for many puzzles: it keeps its memory.
class AnswerSolver {
 public:
  AnswerSolver();
  ~AnswerSolver();
  AnswerSolver(const AnswerSolver&) = delete;
  AnswerSolver& operator=(const AnswerSolver&) = delete;

  // The number of distinct answers; 0 for input answerInputError refuses. Allocates nothing
  // once its memory has grown to the size of the puzzles it is given.
  std::int64_t countAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                            RuleSet rules = {});

  // countAnswers for a generated puzzle, whose pairs are stored in lifting order.
  std::int64_t countPuzzleAnswers(const Puzzle& puzzle, int goal, RuleSet rules = {});

  // The count and the list of the distinct answers; empty for refused input.
  Answers findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                      RuleSet rules = {});

  // From now on every solve calls `report` each time `interval` more positions (1 or more) have
  // been searched, and once when it ends (refused input included, with 0 positions). An empty
  // `report` stops the reports; without one a solve does nothing more than count positions.
  void reportProgress(SolveProgressReport report, std::int64_t interval = DefaultProgressInterval);

 private:
  // The report to pass to a solve: null without one.
  const SolveProgressReport* report() const { return report_ ? &report_ : nullptr; }

  std::unique_ptr<PositionMemo> memo_;
  SolveProgressReport report_;
  std::int64_t reportInterval_ = DefaultProgressInterval;
};

// AnswerSolver::countAnswers on a solver of its own.
std::int64_t countAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                          RuleSet rules = {});

// AnswerSolver::findAnswers on a solver of its own.
Answers findAnswers(const Field& start, std::span<const PairColors> pairs, int goal,
                    RuleSet rules = {});

// The same answers by brute force, the reference for the fast solver: every column and
// rotation of every pair dropped on a Field value and played cell by cell, answers that land
// alike merged by comparing their cells.
Answers findAnswersPlain(const Field& start, std::span<const PairColors> pairs, int goal,
                         RuleSet rules = {});
