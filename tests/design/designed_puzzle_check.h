#pragma once
// What every designed puzzle must be, checked without the designer's own code: one answer by
// the brute-force solver, the stored answer played turn by turn fires exactly the goal, a
// settled start field with no group of four, at most three extra pieces in columns no taller
// than the chain field's tallest, and a link whose closing digit gives the goal; and to the
// designer's taste: no column of the start field six rows above each neighbour, and the chain
// the answer fires vanishes the chain field's colours step by step in the same order.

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
#include "rules/vanishing.h"
#include "solver/answers.h"

// The colours that vanish in each step of the chain, as a sorted list per step.
inline std::vector<std::vector<CellCode>> stepColorsOf(const std::vector<VanishStep>& steps) {
  std::vector<std::vector<CellCode>> colors;
  for (const VanishStep& step : steps) {
    std::vector<CellCode> these;
    for (const VanishedGroup& group : step.groups) these.push_back(group.color);
    std::sort(these.begin(), these.end());
    these.erase(std::unique(these.begin(), these.end()), these.end());
    colors.push_back(these);
  }
  return colors;
}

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
  for (int column = 1; column <= FieldColumns; ++column) {
    const int height = columnHeight(puzzle.field, column);
    const int left = column == 1 ? -FieldRows : columnHeight(puzzle.field, column - 1);
    const int right = column == FieldColumns ? -FieldRows : columnHeight(puzzle.field, column + 1);
    if (height - left >= 6 && height - right >= 6) return failure("a column stands as a tower");
  }
  Field field = puzzle.field;
  Field chain = chainField;
  const std::vector<std::vector<CellCode>> asked = stepColorsOf(fireChain(chain));
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const TurnResult turn =
        playTurn(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i), RuleSet{realRules});
    const bool last = i + 1 == puzzle.pairCount();
    if (!turn.played || turn.lost || turn.chainLength() != (last ? goal : 0))
      return failure("the stored answer does not fire exactly the goal");
    if (last && stepColorsOf(turn.steps) != asked)
      return failure("the answer fires the colours in another order");
  }
  if (realRules && !answerObeysRealRules(puzzle)) return failure("breaks the real rules");
  const Answers answers = findAnswersPlain(puzzle.field, pairs, goal, RuleSet{realRules});
  if (answers.count != 1) return failure("not one answer") << "\n  answers " << answers.count;
  return testing::AssertionSuccess();
}
