#include "rules/placements.h"

#include "field/pair_landing.h"
#include "rules/real_rules.h"

PlacementList pairPlacements(PairColors colors) {
  // Of a one-colour pair, rotation 2 lands as rotation 0 in the same column, and rotation 3 in
  // column c as rotation 1 in column c - 1, which comes first.
  const int rotations = colors.color1 == colors.color2 ? 2 : 4;
  PlacementList list;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int rotation = 0; rotation < rotations; ++rotation) {
      const PairPlacement placement{column, rotation};
      const int second = secondColumn(placement);
      if (second >= 1 && second <= FieldColumns) list.add(placement);
    }
  }
  return list;
}

bool placementAllowed(const Field& field, PairPlacement placement, PairColors colors,
                      RuleSet rules) {
  PairLanding landing;
  if (!landPair(field, placement, colors, landing) || !landsInField(landing)) return false;
  return !rules.realRules || placementReachable(field, placement);
}

PlacementList legalPlacements(const Field& field, PairColors colors, RuleSet rules) {
  PlacementList legal;
  for (const PairPlacement& placement : pairPlacements(colors)) {
    if (placementAllowed(field, placement, colors, rules)) legal.add(placement);
  }
  return legal;
}
