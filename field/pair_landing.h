#pragma once
// The drop of a pair: where its pieces land (each on top of its column, of a vertical pair the
// lower piece first) and the field with them on.

#include <array>

#include "field/field.h"
#include "field/pair.h"

// One piece of a dropped pair and the cell it lands in.
struct PieceLanding {
  int column = 0;
  int row = 0;  // above 13 when the column has no room left
  CellCode color = Empty;
  bool operator==(const PieceLanding&) const = default;
};

// The two pieces of a dropped pair, in the order they land.
struct PairLanding {
  std::array<PieceLanding, 2> pieces{};
  bool operator==(const PairLanding&) const = default;
};

// The cells a pair dropped at the placement lands in; false when a piece's column lies outside
// columns 1-6 or the rotation is not 0-3.
bool landPair(const Field& field, PairPlacement placement, PairColors colors, PairLanding& landing);

// True when both pieces land in row 13 or below.
bool landsInField(const PairLanding& landing);

// Puts the landed pieces into their cells; both must land in the field.
void placePair(Field& field, const PairLanding& landing);

// Drops one pair onto the tops of the columns as the player would place it. False (field
// unchanged) when a piece would land outside the field.
bool dropPair(Field& field, PairPlacement placement, PairColors colors);
