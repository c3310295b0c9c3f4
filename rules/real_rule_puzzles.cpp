/*
 * Replays each puzzle's stored answer on its settled field under the real rules, and drops the
 * puzzles whose answer fails.
 */
#include "rules/real_rule_puzzles.h"

#include <algorithm>

#include "rules/real_rules.h"
#include "rules/turn.h"

bool answerObeysRealRules(const Puzzle& puzzle) {
  Field field = puzzle.field;
  settle(field);
  for (std::int32_t i = 0; i < puzzle.pairCount(); ++i) {
    const TurnResult turn =
        playTurn(field, puzzle.placementToPlay(i), puzzle.pairToPlay(i), RuleSet{true});
    // A refused placement, or a loss after any turn, fails the answer at once.
    if (!turn.played || turn.lost) return false;
  }
  return true;
}

std::int32_t keepRealRulePuzzles(PuzzleGenerator& generator) {
  std::vector<Puzzle>& puzzles = generator.puzzles;
  if (generator.realRules)
    std::erase_if(puzzles, [](const Puzzle& p) { return !answerObeysRealRules(p); });
  return static_cast<std::int32_t>(puzzles.size());
}
