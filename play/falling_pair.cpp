#include "play/falling_pair.h"

#include "field/pair_landing.h"
#include "rules/real_rules.h"

namespace {

// True when the column is inside the field and, under the real rules, can be entered.
bool columnOpen(const Field& field, int column, RuleSet rules) {
  if (column < 1 || column > FieldColumns) return false;
  return !rules.realRules || reachableColumns(field).contains(column);
}

// True when both pieces of the pair stand in open columns.
bool pairFits(const Field& field, FallingPair pair, RuleSet rules) {
  return columnOpen(field, pair.column, rules) &&
         columnOpen(field, secondColumn(pair.placement()), rules);
}

}  // namespace

FallingPair movedPair(const Field& field, FallingPair pair, int step, RuleSet rules) {
  const FallingPair moved{pair.column + step, pair.rotation};
  return pairFits(field, moved, rules) ? moved : pair;
}

FallingPair turnedPair(const Field& field, FallingPair pair, bool clockwise, RuleSet rules) {
  // Clockwise runs above -> right -> below -> left, which counts the rotation down.
  const int rotation = (pair.rotation + (clockwise ? 3 : 1)) % 4;
  FallingPair turned{pair.column, rotation};
  if (pairFits(field, turned, rules)) return turned;
  const int away = pair.column - secondColumn(turned.placement());  // -1, 0 or +1
  if (away == 0) return pair;
  turned.column += away;
  return pairFits(field, turned, rules) ? turned : pair;
}
