/*
 * Maps cell codes to the loaded piece images and draws a field as a grid of stretched images over
 * two grey boxes, with cell sizes got by dividing the area by 6 and by 13.
 */
#include "picture/field_drawing.h"

#include "picture/piece_images.h"

namespace {

constexpr kit::Color TopStripGrey = 0x666666;
constexpr kit::Color FieldGrey = 0x888888;

}  // namespace

kit::ImageHandle pieceImage(const PieceImages& images, CellCode code) {
  switch (code) {
    case Red:
      return images.red;
    case Green:
      return images.green;
    case Blue:
      return images.blue;
    case Yellow:
      return images.yellow;
    case Ojama:
      return images.ojama;
    default:
      return kit::InvalidImage;
  }
}

void drawPiece(const PieceImages& images, int x, int y, int w, int h, CellCode code) {
  const kit::ImageHandle image = pieceImage(images, code);
  // Any code without an image, such as an empty cell, draws nothing, so the grey background shows
  // through.
  if (image == kit::InvalidImage) return;
  kit::drawImage(x, y, x + w, y + h, image);
}

// Row 13 is drawn at the top, in the dark strip; row 1 at the bottom; column 1 on the left.
void drawField(const PieceImages& images, int x, int y, int w, int h, const Field& field) {
  // Sizes stay fractional and each position is truncated on its own, so rounding does not build up
  // across cells; w 120 gives 20 a cell, column 3 starting at x + 40.
  const double cellWidth = w / 6.0;
  const double cellHeight = h / 13.0;
  kit::drawBox(x, y, x + w, y + h, TopStripGrey);
  // The lighter box starts one cell height down, leaving the dark strip showing above it; with h
  // 260 it starts at y + 20.
  kit::drawBox(x, static_cast<int>(y + cellHeight), x + w, y + h, FieldGrey);
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = FieldRows; row >= 1; --row) {
      const int i = column - 1;
      // Row FieldRows gives j 0, the top; row 1 gives j FieldRows - 1, the bottom.
      const int j = FieldRows - row;
      const int px = x + static_cast<int>(i * cellWidth);
      const int py = y + static_cast<int>(j * cellHeight);
      drawPiece(images, px, py, static_cast<int>(cellWidth), static_cast<int>(cellHeight),
                field.cellAt(column, row));
    }
  }
}
