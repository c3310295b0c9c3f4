#pragma once
// Painting a field by hand. The field stays settled: a piece painted above a column's top lands
// on it, and erasing a piece lets the pieces above drop into its place. Row 13 is painted like
// any other row.

#include "field/field.h"

// Paints `code` (a colour or ojama; Empty erases) at (column, row) and settles the column. False,
// changing nothing, for a cell outside the field or a paint that leaves the field as it was.
bool paintCell(Field& field, int column, int row, CellCode code);
