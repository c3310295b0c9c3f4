/*
 * Column primitives on Field. columnHeight and takeTop scan a column from the top down, isSettled
 * and settle work from the bottom up. pieceCount counts each column as its height, so it equals
 * the number of pieces only on a settled field.
 */
#include "field/field.h"

int columnHeight(const Field& field, int column) {
  // A column outside the field reads as full, the same as the cached heights in Bitboard.
  if (column < 1 || column > FieldColumns) return FieldRows;
  for (int row = FieldRows; row >= 1; --row) {
    if (field.cellAt(column, row) != Empty) return row;
  }
  return 0;
}

int pieceCount(const Field& field) {
  int pieces = 0;
  for (int column = 1; column <= FieldColumns; ++column) pieces += columnHeight(field, column);
  return pieces;
}

CellCode takeTop(Field& field, int column) {
  if (column < 1 || column > FieldColumns) return Wall;
  for (int row = FieldRows; row >= 1; --row) {
    CellCode& cell = field.at(column, row);
    if (cell != Empty) {
      const CellCode taken = cell;
      cell = Empty;
      return taken;
    }
  }
  // Reached only for an empty column, which leaves the field unchanged.
  return Wall;
}

bool isSettled(const Field& field) {
  for (int column = 1; column <= FieldColumns; ++column) {
    const int height = columnHeight(field, column);
    // Only rows below the top piece are checked, so empty cells above it are allowed.
    for (int row = 1; row < height; ++row) {
      if (field.cellAt(column, row) == Empty) return false;
    }
  }
  return true;
}

void settle(Field& field) {
  for (int column = 1; column <= FieldColumns; ++column) {
    // landing is the next free row from the bottom and never exceeds row. For example, pieces at
    // rows 2 and 5 move to rows 1 and 2.
    int landing = 1;
    for (int row = 1; row <= FieldRows; ++row) {
      const CellCode piece = field.at(column, row);
      if (piece == Empty) continue;
      field.at(column, row) = Empty;
      field.at(column, landing++) = piece;
    }
  }
}
