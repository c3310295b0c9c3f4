#pragma once
// Vanishing under the game's rule, cell by cell on a Field: a group of four or more pieces of
// one colour within rows 1-12 vanishes; ojama never forms a group, but an ojama in rows 1-12
// next to a vanishing piece vanishes with it; then the pieces above fall, and again. (The
// simulator of field/chain_simulator.h groups ojama like a colour; this is the game's rule.)

#include <vector>

#include "field/chain_simulator.h"
#include "field/field.h"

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
