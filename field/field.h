#pragma once
// The 6 x 13 playing field and the primitives every other part of the system shares.

#include <array>
#include <cassert>
#include <cstdint>

// What a cell holds. Wall is what any read outside the field answers; it is never stored.
using CellCode = std::int32_t;
inline constexpr CellCode Empty = 0;
inline constexpr CellCode Red = 1;
inline constexpr CellCode Green = 2;
inline constexpr CellCode Blue = 3;
inline constexpr CellCode Yellow = 4;
inline constexpr CellCode Ojama = 9;
inline constexpr CellCode Wall = 10;

inline constexpr int FieldColumns = 6;
inline constexpr int FieldRows = 13;
inline constexpr int FieldCells = FieldColumns * FieldRows;

// The field as a plain value: cells column by column, column 1 from the left, row 1 at the
// bottom; the cell of (column c, row r) is element (c - 1) * 13 + (r - 1). All zero is empty.
struct Field {
  std::array<CellCode, FieldCells> cells{};

  // The code at (column, row), or Wall for any position outside columns 1-6 / rows 1-13.
  CellCode cellAt(int column, int row) const {
    if (column < 1 || column > FieldColumns || row < 1 || row > FieldRows) return Wall;
    return cells[(column - 1) * FieldRows + (row - 1)];
  }

  // The cell at a position inside the field, for writing (checked only where assertions are on).
  CellCode& at(int column, int row) {
    assert(column >= 1 && column <= FieldColumns && row >= 1 && row <= FieldRows);
    return cells[(column - 1) * FieldRows + (row - 1)];
  }

  bool operator==(const Field&) const = default;
};

// The row of the column's topmost piece (0 when empty); 13 for a column outside the field.
int columnHeight(const Field& field, int column);

// The pieces of a settled field: the sum of its column heights.
int pieceCount(const Field& field);

// Takes the topmost piece off the column and returns it; Wall (field unchanged) when the column
// is empty or outside the field.
CellCode takeTop(Field& field, int column);

// True when every column's pieces fill rows 1 to its height without a gap.
bool isSettled(const Field& field);

// Lets every piece drop to the lowest free row of its column, keeping the order.
void settle(Field& field);
