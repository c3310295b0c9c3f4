#pragma once
// Plays a field forward: every group of four or more vanishes at once, the columns settle, and
// so on until nothing vanishes. Counts only rows 1-12, as the group rules do.

#include <vector>

#include "field/field.h"

// One group that vanished in a chain step.
struct VanishedGroup {
  CellCode color = Empty;
  int size = 0;
  std::vector<int> cells;  // element indexes into Field::cells, in the order they were found
};

// One chain step: every group that vanished together.
struct ChainStep {
  std::vector<VanishedGroup> groups;
};

// Fires the field's chain in place and returns its steps, in order (empty when nothing vanishes).
// The field is left as it is once the chain ends.
std::vector<ChainStep> simulateChain(Field& field);
