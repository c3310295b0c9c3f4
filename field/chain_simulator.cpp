/*
 * Simulates a chain. Each round finds every group of four or more in rows 1-12 and empties all
 * their cells together. It then settles the columns and records the round, stopping at the first
 * round that finds no group.
 */
#include "field/chain_simulator.h"

namespace {

// Collects the group at (column, row) by flood fill within rows 1-12, marking what it takes.
void collectGroup(const Field& field, int column, int row, CellCode color,
                  std::array<bool, FieldCells>& taken, std::vector<int>& cells) {
  // The row >= FieldRows test stops the fill below row 13, so pieces there never join a group.
  if (column < 1 || column > FieldColumns || row < 1 || row >= FieldRows) return;
  const int index = (column - 1) * FieldRows + (row - 1);
  // taken is shared by every start in one scan, so each cell joins at most one group, and a group
  // is collected only from its first cell in column order.
  if (taken[index] || field.cells[index] != color) return;
  taken[index] = true;
  cells.push_back(index);
  collectGroup(field, column, row - 1, color, taken, cells);
  collectGroup(field, column, row + 1, color, taken, cells);
  collectGroup(field, column - 1, row, color, taken, cells);
  collectGroup(field, column + 1, row, color, taken, cells);
}

// The groups of four or more in the field, found column by column from the bottom.
std::vector<VanishedGroup> groupsThatVanish(const Field& field) {
  std::vector<VanishedGroup> groups;
  std::array<bool, FieldCells> taken{};
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = 1; row < FieldRows; ++row) {
      const CellCode color = field.cellAt(column, row);
      if (color == Empty) continue;
      // Groups smaller than four stay marked as taken, so their other cells are not flooded again.
      VanishedGroup group{color, 0, {}};
      collectGroup(field, column, row, color, taken, group.cells);
      group.size = static_cast<int>(group.cells.size());
      if (group.size >= 4) groups.push_back(std::move(group));
    }
  }
  return groups;
}

}  // namespace

std::vector<ChainStep> simulateChain(Field& field) {
  std::vector<ChainStep> steps;
  for (;;) {
    ChainStep step{groupsThatVanish(field)};
    // Returns when a scan finds nothing; the result is empty when the first scan already finds
    // nothing.
    if (step.groups.empty()) return steps;
    for (const VanishedGroup& group : step.groups) {
      // Every group is cleared before settle, so all groups of one step vanish at once.
      for (const int index : group.cells) field.cells[index] = Empty;
    }
    settle(field);
    steps.push_back(std::move(step));
  }
}
