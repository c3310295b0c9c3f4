#pragma once
// How many more pairs fit on a position, whatever their colours. Before the last pair nothing
// vanishes, so the field only fills: a search with more pairs left than fit has no answer.

#include <cassert>

#include "field/field.h"
#include "rules/real_rules.h"

// The most pairs that can still be dropped one after the other on a settled board with these
// column heights (entry c - 1 for column c), as if nothing vanished: a pair takes two cells of
// one column (upright) or one cell of each of two neighbouring columns (side by side); under
// the real rules only the columns the pair can reach count. Exact under today's rules, at least
// the number under the real ones. Column by column from the left, a cell left over by a column
// goes with a cell of the next: that never makes fewer pairs, as the left-over cell could make
// at most that one pair later. Free cells 1 2 1 0 3 0 in columns 1 to 6 make 3 pairs: columns
// 1 and 2 side by side, the other cell of column 2 with column 3, and one upright in column 5.
template <typename Heights>
int pairsThatFit(const Heights& heights, bool realRules) {
  const ColumnSpan reach = realRules ? reachableColumns(heights) : ColumnSpan{1, FieldColumns};
  int pairs = 0;
  int leftOver = 0;  // a free cell of the column before, not in a pair yet
  for (int column = reach.first; column <= reach.last; ++column) {
    int free = FieldRows - heights[column - 1];
    assert(free >= 0);
    if (leftOver > 0 && free > 0) {
      ++pairs;
      --free;
    }
    pairs += free / 2;
    leftOver = free % 2;
  }
  return pairs;
}
