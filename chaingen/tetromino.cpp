#include "chaingen/tetromino.h"

// Pictures are drawn top row first; X is a piece.
const std::array<TetrominoShape, ShapeCount> tetrominoShapes = {{
    {{{{0, 1}, {0, 1}, {0, 1}, {0, 1}}}},  // 0  XXXX
    {{{{0, 4}, {0, 0}, {0, 0}, {0, 0}}}},  // 1  X / X / X / X
    {{{{0, 2}, {0, 2}, {0, 0}, {0, 0}}}},  // 2  XX / XX
    {{{{0, 3}, {0, 1}, {0, 0}, {0, 0}}}},  // 3  X. / X. / XX
    {{{{0, 2}, {1, 1}, {1, 1}, {0, 0}}}},  // 4  XXX / X..
    {{{{2, 1}, {0, 3}, {0, 0}, {0, 0}}}},  // 5  XX / .X / .X
    {{{{0, 1}, {0, 1}, {0, 2}, {0, 0}}}},  // 6  ..X / XXX
    {{{{0, 1}, {0, 3}, {0, 0}, {0, 0}}}},  // 7  .X / .X / XX
    {{{{0, 2}, {0, 1}, {0, 1}, {0, 0}}}},  // 8  X.. / XXX
    {{{{0, 3}, {2, 1}, {0, 0}, {0, 0}}}},  // 9  XX / X. / X.
    {{{{1, 1}, {1, 1}, {0, 2}, {0, 0}}}},  // 10 XXX / ..X
    {{{{1, 1}, {0, 2}, {1, 1}, {0, 0}}}},  // 11 XXX / .X.
    {{{{1, 1}, {0, 3}, {0, 0}, {0, 0}}}},  // 12 .X / XX / .X
    {{{{0, 1}, {0, 2}, {0, 1}, {0, 0}}}},  // 13 .X. / XXX
    {{{{0, 3}, {1, 1}, {0, 0}, {0, 0}}}},  // 14 X. / XX / X.
    {{{{0, 1}, {0, 2}, {1, 1}, {0, 0}}}},  // 15 .XX / XX.
    {{{{1, 2}, {0, 2}, {0, 0}, {0, 0}}}},  // 16 X. / XX / .X
    {{{{1, 1}, {0, 2}, {0, 1}, {0, 0}}}},  // 17 XX. / .XX
    {{{{0, 2}, {1, 2}, {0, 0}, {0, 0}}}},  // 18 .X / XX / X.
}};

bool canInsertShape(const Field& field, int column, int baseRow, int shapeIndex) {
  for (int i = 0; i < 4; ++i) {
    const ShapeColumn& entry = tetrominoShapes[shapeIndex].columns[i];
    if (entry.count == 0) break;
    const int height = columnHeight(field, column + i);
    const int start = baseRow + entry.rowOffset;
    if (start > height + 1) return false;
    if (height + entry.count > FieldRows) return false;
  }
  return true;
}

void insertShape(Field& field, int column, int baseRow, int shapeIndex, CellCode color) {
  for (int i = 0; i < 4; ++i) {
    const ShapeColumn& entry = tetrominoShapes[shapeIndex].columns[i];
    if (entry.count == 0) break;
    const int c = column + i;
    const int start = baseRow + entry.rowOffset;
    const int count = entry.count;
    for (int row = FieldRows - count; row >= start; --row)
      field.at(c, row + count) = field.at(c, row);
    for (int row = start; row < start + count; ++row) field.at(c, row) = color;
  }
}
