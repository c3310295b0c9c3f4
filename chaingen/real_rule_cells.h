#pragma once
// The two places a field played under the real rules keeps empty: row 13, which a pair can
// only pass through, and column 3, row 12, where pairs enter (filling it loses the game).

#include "field/field.h"

inline constexpr int RealRulesEntryColumn = 3;
inline constexpr int RealRulesTopRow = FieldRows - 1;       // the highest row a piece may rest in
inline constexpr int RealRulesEntryTopRow = FieldRows - 2;  // the same in the entry column

// The highest a column may grow to under the real rules.
constexpr int realRulesHighest(int column) {
  return column == RealRulesEntryColumn ? RealRulesEntryTopRow : RealRulesTopRow;
}

// True when row 13 and column 3, row 12 are empty.
bool realRuleCellsEmpty(const Field& field);
