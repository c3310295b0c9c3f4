/*
 * Always counts the answers first, then picks one kind. A group of four in the start field comes
 * before a goal that differs from the link's closing digit, and both come before the count.
 */
#include "edit/puzzle_status.h"

#include "export/links.h"
#include "field/groups.h"

PuzzleStatus puzzleStatus(AnswerSolver& solver, const EditedPuzzle& edited, RuleSet rules) {
  PuzzleStatus status;
  status.linkGoal = closingDigitGoal(edited.start, static_cast<int>(edited.pairs.size()));
  status.count = solver.countAnswers(edited.start, edited.pairs, edited.goal, rules);
  if (hasGroupOfFour(edited.start)) {
    status.kind = PuzzleStatusKind::StartHoldsGroup;
  } else if (status.linkGoal != edited.goal) {
    status.kind = PuzzleStatusKind::PiecesOffGoal;
  } else {
    status.kind = status.count > 0 ? PuzzleStatusKind::Answers : PuzzleStatusKind::NoAnswer;
  }
  return status;
}
