#pragma once
// A falling pair: the colours of its two pieces and where it lands.

#include <cstdint>

#include "field/field.h"

// Where one falling pair lands: the column of its first piece, and where the second lies:
// 0 directly below, 1 in the column to the right, 2 directly above, 3 in the column to the left.
struct PairPlacement {
  std::int32_t column = 0;
  std::int32_t rotation = 0;
  bool operator==(const PairPlacement&) const = default;
};

// The colours of one falling pair, first piece then second.
struct PairColors {
  CellCode color1 = Empty;
  CellCode color2 = Empty;
  bool operator==(const PairColors&) const = default;
};

// The column of the pair's second piece: the first's, or one to its right or left.
inline int secondColumn(PairPlacement placement) {
  if (placement.rotation == 1) return placement.column + 1;
  if (placement.rotation == 3) return placement.column - 1;
  return placement.column;
}
