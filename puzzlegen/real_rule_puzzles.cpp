/*
 * Checks a stored answer under the real rules by playing it turn by turn on a settled copy of the
 * start field, and filters a list by that check.
 */
#include "puzzlegen/real_rule_puzzles.h"

#include "rules/turn.h"

bool answerObeysRealRules(const Puzzle& puzzle) {
  Field field = puzzle.field;
  settle(field);
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const TurnResult turn =
        playTurn(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i), RuleSet{true});
    if (!turn.played || turn.lost) return false;
  }
  return true;
}

void keepRealRulePuzzles(std::vector<Puzzle>& puzzles) {
  std::erase_if(puzzles, [](const Puzzle& p) { return !answerObeysRealRules(p); });
}
