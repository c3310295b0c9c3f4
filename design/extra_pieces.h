#pragma once
// Extra pieces for a start field: a colour piece put on top of a column or inserted anywhere in
// it (the pieces from that row up move one row higher), so the field stays settled.

#include <array>
#include <vector>

#include "field/field.h"

// One extra piece: its column, the row it goes into and its colour.
struct ExtraPiece {
  int column = 0;
  int row = 0;
  CellCode color = Empty;
  bool operator==(const ExtraPiece&) const = default;
};

// The settled field with the piece inserted at its row; the pieces from that row up move one
// row higher. The column must have room for one more piece.
Field withExtraPiece(const Field& field, ExtraPiece piece);

// Every extra piece the settled field can take, each field it makes once, in a fixed order:
// column by column from the left, from the top of the column down, red, green, blue, yellow.
// A column is given one only while it stays at most `tallest[c - 1]` high. Colours only: the
// puzzle link writes an ojama (and the cell beside it in its row) as empty.
std::vector<ExtraPiece> extraPieceChoices(const Field& field,
                                          const std::array<int, FieldColumns>& tallest);
