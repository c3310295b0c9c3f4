#pragma once
// The placements a pair can be given, in one stable order: by column, then by rotation 0-3.

#include <array>
#include <cassert>

#include "field/field.h"
#include "field/pair.h"
#include "rules/rule_set.h"

inline constexpr int MaxPairPlacements = 22;

// A list of at most 22 placements, held inside itself.
class PlacementList {
 public:
  const PairPlacement* begin() const { return items_.data(); }
  const PairPlacement* end() const { return items_.data() + count_; }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const PairPlacement& operator[](int index) const {
    assert(index >= 0 && index < count_);
    return items_[index];
  }
  void add(PairPlacement placement) {
    assert(count_ < MaxPairPlacements);
    items_[count_++] = placement;
  }

 private:
  std::array<PairPlacement, MaxPairPlacements> items_{};
  int count_ = 0;
};

// The placements that keep both pieces of the pair within columns 1-6 (22), in the stable
// order; for a pair of one colour only the first of those that put the same colours into the
// same cells (rotations 0 and 1, 11 placements).
PlacementList pairPlacements(PairColors colors);

// True when the placement is legal on the field: both pieces land in row 13 or below, and under
// the real rules the pair can be moved there.
bool placementAllowed(const Field& field, PairPlacement placement, PairColors colors,
                      RuleSet rules);

// The placements of pairPlacements that are legal on the field: both pieces land in row 13 or
// below, and under the real rules the pair can be moved there.
PlacementList legalPlacements(const Field& field, PairColors colors, RuleSet rules = {});
