#pragma once
// A puzzle as a player sees it: the goal, the pairs in play order numbered from 1 with the
// first marked, and the start field with the row-13 band. The window draws it at the right of
// its screen and the pictures and sheets draw it the same way, through the same code.
//
//   (x, y)      N連鎖するべし               the goal
//   y + 26      1  2  3                     play order, the first in yellow
//   y + 44      ▼                           the first pair's mark
//   y + 50      [●][●][●]                   the pairs, second piece on top, 23 apart
//   y + 100     ┌──────┐ 120 x 260          the start field, 20 x 20 a cell,
//               │row 13│                    row 13 in the dark band at the top
//               │ ...  │
//   y + 360     └──────┘

#include <vector>

#include "field/field.h"
#include "field/pair.h"
#include "kit/kit.h"
#include "picture/piece_images.h"
#include "puzzlegen/puzzle.h"

// What a puzzle shows: its start field, its pairs in play order and the chain it asks for.
struct ShownPuzzle {
  Field field;
  std::vector<PairColors> pairs;  // in play order: the first pair dropped first
  int goal = 0;                   // 0: no goal is written
};

// The box behind each pair, here and in the play view's row of pairs.
inline constexpr kit::Color PairBoxGrey = 0xAAAAAA;

// Height and least width of a drawn puzzle, in drawing units.
inline constexpr int PuzzleHeight = 360;
inline constexpr int PuzzleFieldWidth = 120;

// The puzzle as shown: its goal is that of its stored answer (puzzlegen/puzzle_goal.h).
ShownPuzzle shownPuzzleOf(const Puzzle& puzzle);

// How wide the puzzle is drawn: the field, or its row of pairs when that is wider.
int puzzleWidth(const ShownPuzzle& puzzle);

// Draws the puzzle with its goal's top-left corner at (x, y), as laid out above. With no pairs
// only the field is drawn.
void drawPuzzle(const PieceImages& images, int x, int y, const ShownPuzzle& puzzle);
