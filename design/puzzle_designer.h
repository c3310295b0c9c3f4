#pragma once
// The puzzle designer: one-answer puzzles made on purpose from a chain field. Each pair lift of
// the chain field is a candidate; a lift with one answer is kept as it is, and a lift with a few
// answers is given up to three extra colour pieces in its start field, one at a time, keeping
// the few start fields that leave the fewest answers, until only the stored answer (the pairs
// dropped back where they were lifted from) is left. A chain field that still has nothing tries
// sets of pieces together (design/piece_sets.h). The designer draws no random numbers: the
// lifts, their order and their pairs' orientations are those generatePuzzles drew.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "field/field.h"
#include "puzzlegen/puzzle.h"
#include "random/random_source.h"

class AnswerSolver;

inline constexpr int MostExtraPieces = 3;

struct DesignSettings {
  std::int32_t turns = 1;  // pairs per puzzle
  bool realRules = false;  // lift, count and replay under the real rules
  // Extra pieces a puzzle may be given, 0 to MostExtraPieces; fewer where the link's closing
  // digit would no longer give the goal.
  int extraPieces = MostExtraPieces;
  // Puzzles designed per chain field at most.
  int wanted = 8;
  // Lifts with more answers than this are not given extra pieces: three pieces rarely cut that
  // many down to one.
  std::int64_t answerLimit = 40;
  // Lifts with at most this many answers are given extra pieces as soon as they are counted;
  // the others once every lift has been counted.
  std::int64_t fewAnswers = 10;
  // Lifts given extra pieces per chain field at most, the fewest answers first.
  int liftsTried = 24;
  // Per extra piece: the choices that leave the fewest known answers whose answers the solver
  // counts, to keep the one that leaves the fewest in all.
  int choicesCounted = 3;
  // Start fields with one piece more kept per piece, the fewest answers first: 1 is a greedy
  // search; 3 finds a few more puzzles (docs/performance.md).
  int beamWidth = 3;
  // A chain field that has no puzzle once every lift has been given pieces one at a time tries
  // sets of pieces together, with at most this many solver counts (0: never) and this many
  // answers judged on a set (the stored one on each, the known others on those it passes).
  int setCounts = 60;
  std::int64_t setVerdicts = 1000000;
  // The lifts given sets of pieces: at most this many, with at most this many answers, the
  // fewest answers first.
  int setLifts = 24;
  std::int64_t setAnswerLimit = 1000;
  // Asked before each lift when set: false stops the design at once, with what it has made so
  // far (unsorted, and no failure named). A running job uses it to be stopped.
  std::function<bool()> keepGoing;
};

// One designed puzzle: its start field holds the extra pieces.
struct DesignedPuzzle {
  Puzzle puzzle;
  int extraPieces = 0;
  bool operator==(const DesignedPuzzle&) const = default;
};

// Why a chain field gave no designed puzzle.
enum class DesignFailure {
  None,              // it gave some
  NoLift,            // no way to lift the pairs off it
  TooManyPieces,     // it holds more pieces than its chain uses: the closing digit would not fit
  NoneWithinExtras,  // no lift has one answer, nor gets one with the extra pieces allowed
};

// What the designer made of one chain field, and what it tried.
struct DesignResult {
  // The fewest extra pieces first, then those whose chain leaves the fewest on the field, then
  // in lift order.
  std::vector<DesignedPuzzle> puzzles;
  DesignFailure failure = DesignFailure::None;
  int liftsCounted = 0;      // lifts whose answers were counted
  int liftsScreened = 0;     // ambiguous lifts left out: another answer builds the same field
  int liftsTried = 0;        // ambiguous lifts given extra pieces
  int liftsSetSearched = 0;  // lifts given sets of extra pieces tried together
};

// Told of each designed puzzle as soon as it is made, in the order made (the result lists them
// the fewest extra pieces first), on the thread that designs.
using DesignedPuzzleReport = std::function<void(const DesignedPuzzle&)>;

// The designed puzzles of the chain field from its lifts, as generatePuzzles made them (with the
// settings' turns and rules), in their order. Every puzzle made has exactly one answer for the
// chain field's goal; its stored answer fires exactly that goal; its start field is settled with
// no group of four; no extra piece makes a column taller than the chain field's tallest column;
// and the link's closing digit gives the goal. To the designer's taste (design/puzzle_taste.h):
// no start field has a tower, every answer fires the chain field's colour steps in their order,
// extra pieces the chain takes away are preferred, and no two are near twins (nor have the same
// start field).
DesignResult designPuzzles(const Field& chainField, std::span<const Puzzle> lifts,
                           const DesignSettings& settings, AnswerSolver& solver,
                           const DesignedPuzzleReport& onDesigned = {});

// generatePuzzles on the chain field with the settings' turns and rules and draws from `random`,
// then designPuzzles on its lifts.
DesignResult designChainField(const Field& chainField, const DesignSettings& settings,
                              RandomSource& random, AnswerSolver& solver,
                              const DesignedPuzzleReport& onDesigned = {});

// The extra pieces a puzzle of the chain field may have: at most `allowed`, and so few that
// the link's closing digit, which counts every piece, still gives the goal; -1 when even none
// do.
int extraPiecesAllowed(const Field& chainField, int allowed);

// The failure in words, for the console: what was wrong and what to change.
std::string designFailureText(DesignFailure failure, std::int32_t turns);
