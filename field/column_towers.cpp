/*
 * Finds tower columns by comparing each column's height with its neighbours; at the two edges, the
 * missing neighbour counts as passed.
 */
#include "field/column_towers.h"

#include <array>

bool hasTowerColumn(const Field& field) {
  std::array<int, FieldColumns + 2> heights{};  // columns 0 and 7 stand for the walls
  for (int column = 1; column <= FieldColumns; ++column) {
    heights[column] = columnHeight(field, column);
  }
  for (int column = 1; column <= FieldColumns; ++column) {
    // Example: height 8 between heights 2 and 1 gives rises of 6 and 7, both at least 6, so it is
    // a tower.
    const bool aboveLeft = column == 1 || heights[column] - heights[column - 1] >= TowerRise;
    const bool aboveRight =
        column == FieldColumns || heights[column] - heights[column + 1] >= TowerRise;
    if (aboveLeft && aboveRight) return true;
  }
  return false;
}
