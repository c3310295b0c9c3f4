#pragma once
// Where the desk puts things: the field under edit where the generator screen has its chain
// field, the palette beside it, the pairs, the goal and their buttons to the right. Drawing and
// clicking read the same places.

#include <optional>

#include "field/field.h"

namespace editor_layout {

// The field under edit: 32-pixel cells, row 13 at the top.
inline constexpr int FieldX = 40;
inline constexpr int FieldY = 40;
inline constexpr int Cell = 32;

// A rectangle of the screen: left, top, width, height.
struct Box {
  int x, y, w, h;
  bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The palette, from the top: red, green, blue, yellow, ojama, eraser.
inline constexpr int PaletteEntries = 6;
inline constexpr CellCode PaletteTools[PaletteEntries] = {Red, Green, Blue, Yellow, Ojama, Empty};
inline constexpr const char* PaletteKeys[PaletteEntries] = {"1", "2", "3", "4", "5", "0"};
inline Box paletteBox(int entry) {
  return {250, 70 + 32 * entry, 24, 24};
}

// The pairs in play order, each upright: its second piece on top, its first below.
inline constexpr int PairLeft = 330;
inline constexpr int PairStep = 32;
inline constexpr int PairTop = 90;
inline constexpr int PairCell = 24;
inline Box pairPieceBox(int pair, int piece) {
  return {PairLeft + PairStep * pair, piece == 1 ? PairTop : PairTop + PairCell, PairCell,
          PairCell};
}

// The buttons: add and remove a pair, raise and lower the goal.
inline constexpr Box AddPairButton{470, 90, 24, 22};
inline constexpr Box RemovePairButton{470, 116, 24, 22};
inline constexpr Box RaiseGoalButton{470, 150, 24, 22};
inline constexpr Box LowerGoalButton{500, 150, 24, 22};

// The lines of text to the right of the palette.
inline constexpr int TitleY = 40;
inline constexpr int TextX = 330;
inline constexpr int GoalY = 152;
inline constexpr int StatusY = 185;
inline constexpr int SecondStatusY = 207;
inline constexpr int AnswerY = 235;
inline constexpr int OjamaWarningY = 256;  // two lines, OjamaLineStep apart
inline constexpr int OjamaLineStep = 17;
// How wide those lines may run: to the window's right edge, less a margin.
inline constexpr int TextWidth = 640 - TextX - 6;

// The key help, made from the tab's key table, under the palette.
inline constexpr int HelpX = 250;
inline constexpr int HelpY = 296;
inline constexpr int HelpStep = 22;
inline constexpr int HelpWidth = 640 - HelpX - 6;

// The cell of the field under edit at a screen point, or nothing outside the field.
struct CellPlace {
  int column, row;
};
inline std::optional<CellPlace> cellAt(int px, int py) {
  if (px < FieldX || py < FieldY) return std::nullopt;
  const int column = (px - FieldX) / Cell + 1;
  const int row = FieldRows - (py - FieldY) / Cell;
  if (column > FieldColumns || row < 1) return std::nullopt;
  return CellPlace{column, row};
}

}  // namespace editor_layout
