/*
 * Finds the first colour group of four or more in the field, which would vanish before a chain is
 * fired, and describes it as text.
 */
#include "cli/start_field.h"

#include "field/field_text.h"
#include "field/groups.h"

std::string startFieldFault(const Field& field) {
  VisitGrid grid;
  for (int row = 1; row < FieldRows; ++row) {
    for (int column = 1; column <= FieldColumns; ++column) {
      const CellCode code = field.cellAt(column, row);
      // Codes outside Red to Yellow, and cells already marked in grid, start no count.
      if (code < Red || code > Yellow || grid.isMarked(column, row)) continue;
      const int size = countGroup(field, column, row, code, grid);
      if (size >= 4) {
        return "it already holds a group of " + std::to_string(size) + " '" + cellLetter(code) +
               "' at column " + std::to_string(column) + ", row " + std::to_string(row) +
               ", which would vanish before the chain asked for";
      }
    }
  }
  return "";
}
