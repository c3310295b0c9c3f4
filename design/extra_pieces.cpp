#include "design/extra_pieces.h"

Field withExtraPiece(const Field& field, ExtraPiece piece) {
  Field result = field;
  const int height = columnHeight(field, piece.column);
  for (int row = height; row >= piece.row; --row) {
    result.at(piece.column, row + 1) = field.cellAt(piece.column, row);
  }
  result.at(piece.column, piece.row) = piece.color;
  return result;
}

std::vector<ExtraPiece> extraPieceChoices(const Field& field,
                                          const std::array<int, FieldColumns>& tallest) {
  constexpr std::array<CellCode, 4> colors = {Red, Green, Blue, Yellow};
  std::vector<ExtraPiece> choices;
  for (int column = 1; column <= FieldColumns; ++column) {
    const int height = columnHeight(field, column);
    if (height + 1 > tallest[column - 1]) continue;
    for (int row = height + 1; row >= 1; --row) {
      for (const CellCode color : colors) {
        // Inserting a colour just above a piece of that colour makes the same field as
        // inserting it just below that piece: only the lower one is listed.
        if (field.cellAt(column, row - 1) == color) continue;
        choices.push_back({column, row, color});
      }
    }
  }
  return choices;
}
