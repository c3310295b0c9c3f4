#pragma once
// Connected groups and the vanishing tests. Pieces in row 13 never count and never connect;
// every non-empty code, ojama included, forms groups alike.

#include <array>
#include <cassert>

#include "field/field.h"

// Visited flags for columns 0-7 and rows 0-14: the field with a one-cell frame around it.
struct VisitGrid {
  std::array<bool, 8 * 15> marked{};
  bool isMarked(int column, int row) const { return marked[place(column, row)]; }
  void mark(int column, int row) { marked[place(column, row)] = true; }

 private:
  static int place(int column, int row) {
    assert(column >= 0 && column <= FieldColumns + 1 && row >= 0 && row <= FieldRows + 1);
    return column * 15 + row;
  }
};

// Counts the unmarked pieces of `code` connected to (column, row) within rows 1-12, marking them.
int countGroup(const Field& field, int column, int row, CellCode code, VisitGrid& grid);

// True when some group within rows 1-12 has four or more pieces.
bool hasGroupOfFour(const Field& field);

// True when a freshly inserted group, whose first column's bottom piece is (column, startRow),
// breaks a chain step: it joined more pieces of its colour (5 or more), or another group of four
// or more exists.
bool insertionRejected(const Field& field, int column, int startRow);

// True when some piece of the group at (column, row) has an empty cell two rows higher.
// Start it on a piece, with a cleared grid.
bool groupIsExposed(const Field& field, int column, int row, VisitGrid& grid);
