#pragma once
// The pair the player steers before dropping it: where its first piece is and which way its
// second piece points, moved and turned within the field (and, under the real rules, never into
// a column of height 12 or more).

#include "field/field.h"
#include "field/pair.h"
#include "rules/rule_set.h"

// Rotations as PairPlacement counts them: where the second piece lies from the first.
inline constexpr int SecondBelow = 0;
inline constexpr int SecondRight = 1;
inline constexpr int SecondAbove = 2;
inline constexpr int SecondLeft = 3;

// A pair under the player's control; a new one has its first piece in column 3 and its second
// directly above.
struct FallingPair {
  int column = 3;
  int rotation = SecondAbove;
  PairPlacement placement() const { return {column, rotation}; }
  bool operator==(const FallingPair&) const = default;
};

// The pair one column to the left (step -1) or right (+1); the pair unchanged when a piece
// would leave the field or, under the real rules, enter a column of height 12 or more.
FallingPair movedPair(const Field& field, FallingPair pair, int step, RuleSet rules);

// The pair turned clockwise (above, right, below, left) or counter-clockwise. When the second
// piece would leave the field (or, under the real rules, enter a blocked column) the pair is
// pushed one column the other way if there is room there; else the pair is unchanged.
FallingPair turnedPair(const Field& field, FallingPair pair, bool clockwise, RuleSet rules);
