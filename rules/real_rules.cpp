/*
 * Reads column heights and the loss cell of a Field for the real rules.
 */
#include "rules/real_rules.h"

#include <array>

ColumnSpan reachableColumns(const Field& field) {
  std::array<int, FieldColumns> heights{};
  for (int column = 1; column <= FieldColumns; ++column) {
    heights[column - 1] = columnHeight(field, column);
  }
  return reachableColumns(heights);
}

bool placementReachable(const Field& field, PairPlacement placement) {
  const ColumnSpan span = reachableColumns(field);
  // Both columns the pair occupies must lie in the reachable span.
  return span.contains(placement.column) && span.contains(secondColumn(placement));
}

bool gameIsLost(const Field& field) {
  return field.cellAt(EntryColumn, LossRow) != Empty;
}

bool realRuleCellsEmpty(const Field& field) {
  for (int column = 1; column <= FieldColumns; ++column) {
    // A height above the allowed top means a piece in row 13, or, in column 3, in row 12.
    if (columnHeight(field, column) > realRulesHighest(column)) return false;
  }
  return true;
}
