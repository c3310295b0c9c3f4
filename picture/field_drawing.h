#pragma once
// Drawing pieces and fields with the piece images.

#include "field/field.h"
#include "kit/kit.h"
#include "picture/piece_images.h"

// The image drawn for a cell code: the five piece images for 1-4 and 9, InvalidImage otherwise.
kit::ImageHandle pieceImage(const PieceImages& images, CellCode code);

// Draws the piece image of `code` stretched over (x, y, w, h); nothing for a code without one.
void drawPiece(const PieceImages& images, int x, int y, int w, int h, CellCode code);

// Draws the field into (x, y, w, h): dark grey strip for row 13, lighter grey below, the pieces.
void drawField(const PieceImages& images, int x, int y, int w, int h, const Field& field);
