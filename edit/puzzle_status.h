#pragma once
// What the maker sees of an edited puzzle while editing it: its answer count, or why it cannot
// have the answers it asks for.

#include <cstdint>

#include "edit/edited_puzzle.h"
#include "rules/rule_set.h"
#include "solver/answers.h"

enum class PuzzleStatusKind {
  Answers,          // one answer or more
  NoAnswer,         // the pairs cannot fire the goal's chain
  StartHoldsGroup,  // the start field already holds a group of four, which would vanish first
  PiecesOffGoal,    // counted, but a link of it would ask for another chain (linkGoal)
};

struct PuzzleStatus {
  PuzzleStatusKind kind = PuzzleStatusKind::NoAnswer;
  // The distinct answers as the solver counts them (with a group in the start field, that group
  // vanishes under the first pair).
  std::int64_t count = 0;
  int linkGoal = 0;  // the chain the puzzle link's closing digit asks for
  bool operator==(const PuzzleStatus&) const = default;
};

// The status of the puzzle under `rules`: its answer count, with a group of four in the start
// field said first, and else PiecesOffGoal when the pieces, in groups of four, do not make the
// goal.
PuzzleStatus puzzleStatus(AnswerSolver& solver, const EditedPuzzle& edited, RuleSet rules);
