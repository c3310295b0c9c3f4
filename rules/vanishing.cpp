/*
 * Finds each group by a breadth-first walk over same-coloured neighbours in rows 1-12, adds the
 * ojama beside the groups, then empties and settles, repeating until a step finds no group. Cells
 * are indexed column by column, as (column - 1) * FieldRows + (row - 1).
 */
#include "rules/vanishing.h"

#include <array>
#include <utility>

namespace {

bool isColor(CellCode code) {
  return code >= Red && code <= Yellow;
}

// The four orthogonal neighbours, as column and row steps.
constexpr std::array<std::pair<int, int>, 4> neighbourSteps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

int cellIndex(int column, int row) {
  // Column 2, row 3 gives 1 * 13 + 2 = 15, and it maps back as index / FieldRows + 1 and index %
  // FieldRows + 1.
  return (column - 1) * FieldRows + (row - 1);
}

// The cells of the colour group at (column, row), taken from `taken`, in the order reached.
std::vector<int> takeGroup(const Field& field, int column, int row,
                           std::array<bool, FieldCells>& taken) {
  const CellCode color = field.cellAt(column, row);
  std::vector<int> cells{cellIndex(column, row)};
  taken[cells[0]] = true;
  // cells grows while it is walked, so the loop runs until no new neighbour turns up. taken is set
  // as each cell is pushed, so no cell is queued twice.
  for (std::size_t next = 0; next < cells.size(); ++next) {
    const int c = cells[next] / FieldRows + 1;
    const int r = cells[next] % FieldRows + 1;
    for (const auto& [dc, dr] : neighbourSteps) {
      const int nc = c + dc;
      const int nr = r + dr;
      if (nr >= FieldRows || field.cellAt(nc, nr) != color) continue;  // row 13 never connects
      const int index = cellIndex(nc, nr);
      if (taken[index]) continue;
      taken[index] = true;
      cells.push_back(index);
    }
  }
  return cells;
}

}  // namespace

VanishStep findVanishing(const Field& field) {
  VanishStep step;
  std::array<bool, FieldCells> taken{};
  for (int column = 1; column <= FieldColumns; ++column) {
    // row < FieldRows leaves row 13 out, so its pieces never start a group.
    for (int row = 1; row < FieldRows; ++row) {
      const CellCode color = field.cellAt(column, row);
      if (!isColor(color) || taken[cellIndex(column, row)]) continue;
      std::vector<int> cells = takeGroup(field, column, row, taken);
      const int size = static_cast<int>(cells.size());
      // Smaller groups stay marked as taken, so their cells are not searched again from another
      // start.
      if (size >= 4) step.groups.push_back({color, size, std::move(cells)});
    }
  }
  // An ojama that touches several vanishing cells is listed once.
  std::array<bool, FieldCells> ojamaTaken{};
  for (const VanishedGroup& group : step.groups) {
    for (const int index : group.cells) {
      const int c = index / FieldRows + 1;
      const int r = index % FieldRows + 1;
      for (const auto& [dc, dr] : neighbourSteps) {
        if (r + dr >= FieldRows || field.cellAt(c + dc, r + dr) != Ojama) continue;
        const int neighbour = cellIndex(c + dc, r + dr);
        if (ojamaTaken[neighbour]) continue;
        ojamaTaken[neighbour] = true;
        step.ojamaCells.push_back(neighbour);
      }
    }
  }
  return step;
}

void clearVanishing(Field& field, const VanishStep& step) {
  for (const VanishedGroup& group : step.groups) {
    for (const int index : group.cells) field.cells[index] = Empty;
  }
  for (const int index : step.ojamaCells) field.cells[index] = Empty;
}

std::vector<VanishStep> fireChain(Field& field) {
  std::vector<VanishStep> steps;
  for (;;) {
    VanishStep step = findVanishing(field);
    // An empty step ends the chain before anything is cleared, so a field with no group returns no
    // steps and is left as it was.
    if (step.empty()) return steps;
    clearVanishing(field, step);
    settle(field);
    steps.push_back(std::move(step));
  }
}

int chainLength(Field field) {
  return static_cast<int>(fireChain(field).size());
}
