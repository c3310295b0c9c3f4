/*
 * Plays one turn on a Field under the chosen rules.
 */
#include "rules/turn.h"

#include "field/pair_landing.h"
#include "rules/placements.h"
#include "rules/real_rules.h"

TurnResult playTurn(Field& field, PairPlacement placement, PairColors colors, RuleSet rules) {
  TurnResult result;
  if (!placementAllowed(field, placement, colors, rules)) return result;
  PairLanding landing;
  landPair(field, placement, colors, landing);
  placePair(field, landing);
  result.played = true;
  result.steps = fireChain(field);
  // The loss is read after the chain has settled, so a chain that empties column 3, row 12 avoids
  // it.
  result.lost = rules.realRules && gameIsLost(field);
  return result;
}
