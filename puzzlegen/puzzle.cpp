/*
 * Drops a pair as an answer plays it: landingOf turns a placement and its colours into each
 * piece's column, and dropPair stacks both pieces, first then second, on a copy that replaces the
 * field only when both fit.
 */
#include "puzzlegen/puzzle.h"

namespace {

// The two cells of the pair: which piece lands in which column, lower piece first for a
// vertical pair.
struct Landing {
  int firstColumn;
  CellCode firstPiece;
  int secondColumn;
  CellCode secondPiece;
};

// Rotation 0 stacks color1 on color2 in one column and 2 the reverse; 1 and 3 put color2 one
// column right or left; other rotations are refused.
bool landingOf(PairPlacement placement, PairColors colors, Landing& landing) {
  const int column = placement.column;
  switch (placement.rotation) {
    case 0:
      landing = {column, colors.color2, column, colors.color1};
      return true;
    case 1:
      landing = {column, colors.color1, column + 1, colors.color2};
      return true;
    case 2:
      landing = {column, colors.color1, column, colors.color2};
      return true;
    case 3:
      landing = {column, colors.color1, column - 1, colors.color2};
      return true;
    default:
      return false;
  }
}

}  // namespace

bool dropPair(Field& field, PairPlacement placement, PairColors colors) {
  Landing landing{};
  if (!landingOf(placement, colors, landing)) return false;
  Field dropped = field;
  for (const auto& [column, piece] : {std::pair{landing.firstColumn, landing.firstPiece},
                                      std::pair{landing.secondColumn, landing.secondPiece}}) {
    const int height = columnHeight(dropped, column);
    if (height >= FieldRows) return false;  // full, or outside the field
    dropped.at(column, height + 1) = piece;
  }
  field = dropped;
  return true;
}
