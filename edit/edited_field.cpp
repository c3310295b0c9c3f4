#include "edit/edited_field.h"

bool paintCell(Field& field, int column, int row, CellCode code) {
  if (field.cellAt(column, row) == Wall) return false;
  const Field before = field;
  const int height = columnHeight(field, column);
  if (code == Empty) {
    if (row > height) return false;
    // The pieces above the erased one drop by one row.
    for (int r = row; r < FieldRows; ++r) field.at(column, r) = field.at(column, r + 1);
    field.at(column, FieldRows) = Empty;
  } else {
    // Above the top a piece falls onto it; within the column it takes the cell's place.
    field.at(column, row > height ? height + 1 : row) = code;
  }
  return field != before;
}
