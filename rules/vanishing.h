#pragma once
// Vanishing under the game's rule, cell by cell on a Field: a group of four or more pieces of
// one colour within rows 1-12 vanishes; ojama never forms a group, but an ojama in rows 1-12
// next to a vanishing piece vanishes with it; then the pieces above fall, and again. This is the
// one rule by which the whole program fires chains; rules/board_chain.h is its bit-board form.

#include <vector>

#include "field/field.h"

// One colour group that vanished in a chain step.
struct VanishedGroup {
  CellCode color = Empty;
  int size = 0;
  std::vector<int> cells;  // element indexes into Field::cells, in the order they were found
};

// What vanishes together in one step of a chain.
struct VanishStep {
  std::vector<VanishedGroup> groups;  // the colour groups, found column by column from the bottom
  std::vector<int> ojamaCells;        // Field::cells indexes of the ojama that go with them
  bool empty() const { return groups.empty(); }
};

// The cells that vanish now (empty when nothing does); the field is not changed.
VanishStep findVanishing(const Field& field);

// Empties the cells of the step; the pieces above stay where they are until settle().
void clearVanishing(Field& field, const VanishStep& step);

// Fires the field's chain in place: vanishes, settles, and again until nothing vanishes.
// Returns the steps in order; their number is the chain's length.
std::vector<VanishStep> fireChain(Field& field);

// The length of the chain the field fires: fireChain on a copy.
int chainLength(Field field);
