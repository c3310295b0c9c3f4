/*
 * A field passes when no column is taller than its real-rules ceiling.
 */
#include "chaingen/real_rule_cells.h"

bool realRuleCellsEmpty(const Field& field) {
  for (int column = 1; column <= FieldColumns; ++column) {
    if (columnHeight(field, column) > realRulesHighest(column)) return false;
  }
  return true;
}
