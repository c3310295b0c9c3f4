/*
 * Works out where a pair's two pieces land from the column heights, and places them only after
 * both are known to be at row 13 or below.
 */
#include "field/pair_landing.h"

bool landPair(const Field& field, PairPlacement placement, PairColors colors,
              PairLanding& landing) {
  if (placement.rotation < 0 || placement.rotation > 3) return false;
  const int first = placement.column;
  const int second = secondColumn(placement);
  for (const int column : {first, second}) {
    if (column < 1 || column > FieldColumns) return false;
  }
  // The piece lands in the cell just above the column's current height.
  const int firstRow = columnHeight(field, first) + 1;
  if (first != second) {
    landing.pieces = {{{first, firstRow, colors.color1},
                       {second, columnHeight(field, second) + 1, colors.color2}}};
  } else if (placement.rotation == 2) {  // second piece above the first
    landing.pieces = {{{first, firstRow, colors.color1}, {first, firstRow + 1, colors.color2}}};
  } else {  // second piece below the first
    landing.pieces = {{{first, firstRow, colors.color2}, {first, firstRow + 1, colors.color1}}};
  }
  return true;
}

bool landsInField(const PairLanding& landing) {
  return landing.pieces[0].row <= FieldRows && landing.pieces[1].row <= FieldRows;
}

void placePair(Field& field, const PairLanding& landing) {
  for (const PieceLanding& piece : landing.pieces) field.at(piece.column, piece.row) = piece.color;
}

bool dropPair(Field& field, PairPlacement placement, PairColors colors) {
  PairLanding landing;
  // Checked before anything is placed, so a refused drop leaves the field as it was.
  if (!landPair(field, placement, colors, landing) || !landsInField(landing)) return false;
  placePair(field, landing);
  return true;
}
