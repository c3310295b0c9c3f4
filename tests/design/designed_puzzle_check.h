#pragma once
// What every designed puzzle must be, checked without the designer's own code: one answer by
// the brute-force solver, the stored answer played turn by turn fires exactly the goal, a
// settled start field with no group of four, at most three extra pieces in columns no taller
// than the chain field's tallest, and a link whose closing digit gives the goal.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "design/puzzle_designer.h"
#include "export/links.h"
#include "field/field_text.h"
#include "field/groups.h"
#include "puzzlegen/puzzle_goal.h"
#include "puzzlegen/real_rule_puzzles.h"
#include "rules/turn.h"
#include "solver/answers.h"

inline testing::AssertionResult isGoodDesign(const Field& chainField,
                                             const DesignedPuzzle& designed, bool realRules) {
  const Puzzle& puzzle = designed.puzzle;
  const int goal = chainFieldGoal(chainField);
  const auto failure = [&](const char* what) {
    return testing::AssertionFailure() << what << "\n  chain field " << fieldText(chainField)
                                       << "\n  start field " << fieldText(puzzle.field);
  };
  std::vector<PairColors> pairs;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) pairs.push_back(puzzle.pairToPlay(i));
  if (!isSettled(puzzle.field)) return failure("start field not settled");
  if (hasGroupOfFour(puzzle.field)) return failure("start field holds a group of four");
  if (designed.extraPieces < 0 || designed.extraPieces > 3) return failure("extra pieces");
  if (pieceCount(puzzle.field) + 2 * puzzle.pairCount() !=
      pieceCount(chainField) + designed.extraPieces)
    return failure("the pieces do not add up to the chain field and the extra pieces");
  int tallest = 0;
  for (int column = 1; column <= FieldColumns; ++column)
    tallest = std::max(tallest, columnHeight(chainField, column));
  for (int column = 1; column <= FieldColumns; ++column) {
    if (columnHeight(puzzle.field, column) > tallest) return failure("a column grew too tall");
  }
  if (closingDigitGoal(puzzle.field, puzzle.pairCount()) != goal)
    return failure("the closing digit does not give the goal");
  if (puzzleGoal(puzzle) != goal) return failure("the stored answer builds another chain");
  Field field = puzzle.field;
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const TurnResult turn =
        playTurn(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i), RuleSet{realRules});
    const bool last = i + 1 == puzzle.pairCount();
    if (!turn.played || turn.lost || turn.chainLength() != (last ? goal : 0))
      return failure("the stored answer does not fire exactly the goal");
  }
  if (realRules && !answerObeysRealRules(puzzle)) return failure("breaks the real rules");
  const Answers answers = findAnswersPlain(puzzle.field, pairs, goal, RuleSet{realRules});
  if (answers.count != 1) return failure("not one answer") << "\n  answers " << answers.count;
  return testing::AssertionSuccess();
}
