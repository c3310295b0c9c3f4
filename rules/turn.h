#pragma once
// One turn of play on a Field: the pair is dropped, its chain fires, and under the real rules
// the settled field is checked for a loss.

#include <vector>

#include "field/field.h"
#include "field/pair.h"
#include "rules/rule_set.h"
#include "rules/vanishing.h"

// What a turn did.
struct TurnResult {
  bool played = false;            // false: the placement is not allowed there, nothing changed
  std::vector<VanishStep> steps;  // the chain the pair fired, in order
  bool lost = false;              // real rules only: column 3, row 12 filled once settled
  int chainLength() const { return static_cast<int>(steps.size()); }
};

// Drops the pair at the placement, fires its chain and settles, under the rules; a placement
// that is not allowed leaves the field unchanged.
TurnResult playTurn(Field& field, PairPlacement placement, PairColors colors, RuleSet rules);
