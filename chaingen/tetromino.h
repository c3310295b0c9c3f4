#pragma once
// The 19 fixed tetromino orientations, and fitting / inserting one under existing pieces.

#include <array>
#include <cstdint>

#include "field/field.h"

// One column of a shape: its lowest piece's row relative to the base row, and how many pieces
// stand there without a gap. A count of 0 ends the shape.
struct ShapeColumn {
  std::int32_t rowOffset = 0;
  std::int32_t count = 0;
};

// A shape as up to four columns, left to right.
struct TetrominoShape {
  std::array<ShapeColumn, 4> columns{};
};

inline constexpr int ShapeCount = 19;

// Every orientation once, by index 0-18.
extern const std::array<TetrominoShape, ShapeCount> tetrominoShapes;

// True when the shape fits at (column, baseRow): in every column it covers it starts at most one
// row above the column's top piece, and no column grows past row 13.
bool canInsertShape(const Field& field, int column, int baseRow, int shapeIndex);

// Inserts the shape in place, lifting the pieces from its rows upward and writing the colour into
// the room made. Only after canInsertShape said yes for the same arguments.
void insertShape(Field& field, int column, int baseRow, int shapeIndex, CellCode color);
