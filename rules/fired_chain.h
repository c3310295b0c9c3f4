#pragma once
// What a chain field fires by the game's rule, step by step, and whether colour steps can say
// it: one group of one colour per step.

#include <span>
#include <string>
#include <vector>

#include "field/field.h"

struct FiredChain {
  // The colours of the groups that vanish in each step, in the order the rule finds them.
  std::vector<std::vector<CellCode>> steps;

  int length() const { return static_cast<int>(steps.size()); }
  // True when every step vanishes exactly one group: the chain the colour steps describe.
  bool oneGroupPerStep() const;
  // The colour of each step's first group.
  std::vector<CellCode> stepColors() const;
  // True when the chain is exactly these steps, each vanishing one group of its colour.
  bool isExactly(std::span<const CellCode> colors) const;
};

// The chain the field fires.
FiredChain firedChain(const Field& field);

// The steps as colour letters, groups of one step side by side, steps split by commas: "R,GB,Y";
// empty for no chain.
std::string firedChainText(const FiredChain& chain);
