/*
 * Flood fills over same-code neighbours; the two tests share one VisitGrid across all their
 * starts, so each piece is counted in only one group.
 */
#include "field/groups.h"

int countGroup(const Field& field, int column, int row, CellCode code, VisitGrid& grid) {
  if (grid.isMarked(column, row)) return 0;
  if (field.cellAt(column, row) != code) return 0;
  // Empty cells never form a group, and row-13 pieces are neither counted nor crossed.
  if (code == Empty) return 0;
  if (row >= FieldRows) return 0;
  grid.mark(column, row);
  return 1 + countGroup(field, column, row - 1, code, grid) +
         countGroup(field, column, row + 1, code, grid) +
         countGroup(field, column - 1, row, code, grid) +
         countGroup(field, column + 1, row, code, grid);
}

bool hasGroupOfFour(const Field& field) {
  VisitGrid grid;
  for (int row = FieldRows - 1; row >= 1; --row) {
    for (int column = 1; column <= FieldColumns; ++column) {
      if (countGroup(field, column, row, field.cellAt(column, row), grid) >= 4) return true;
    }
  }
  return false;
}

bool insertionRejected(const Field& field, int column, int startRow) {
  VisitGrid grid;
  // The inserted group is counted first; its pieces stay marked, so the scan below skips them and
  // only another group of four can reject.
  if (countGroup(field, column, startRow, field.cellAt(column, startRow), grid) >= 5) return true;
  for (int c = 1; c <= FieldColumns; ++c) {
    for (int r = 1; r <= FieldRows - 1; ++r) {
      const CellCode code = field.cellAt(c, r);
      // Columns fill from row 1 up, so the first empty cell ends that column.
      if (code == Empty) break;
      if (countGroup(field, c, r, code, grid) >= 4) return true;
    }
  }
  return false;
}

bool groupIsExposed(const Field& field, int column, int row, VisitGrid& grid) {
  if (grid.isMarked(column, row)) return false;
  grid.mark(column, row);
  // From row 12, the cell two rows up is row 14, which lies outside the field and is not checked.
  if (column >= 1 && column <= FieldColumns && row + 2 >= 1 && row + 2 <= FieldRows &&
      field.cellAt(column, row + 2) == Empty) {
    return true;
  }
  const CellCode code = field.cellAt(column, row);
  const auto walk = [&](int c, int r) {
    return field.cellAt(c, r) == code && groupIsExposed(field, c, r, grid);
  };
  return walk(column, row + 1) || walk(column, row - 1) || walk(column + 1, row) ||
         walk(column - 1, row);
}
