#pragma once
// Pictures to keep and post: one puzzle, or a sheet of many in a grid. Both draw each puzzle
// with drawPuzzle, as the window does, on a canvas of their own.
//
// A puzzle picture is the puzzle with a margin of 10 around it: 140 x 380 at scale 1 for up to
// five pairs. A sheet holds up to 6 x 2 puzzles, each in a cell of 150 x 430: its number in the
// list ("#1" on), the puzzle, and its answer count ("答え N通り") when known. On a sheet where a
// puzzle has a grade, every cell has a line more under its number, where the grade shows
// ("難易度 ★★★" for grade 3). A sheet that is not full has as many columns as it has puzzles, up
// to 6, and only the rows it fills.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "kit/kit.h"
#include "picture/piece_images.h"
#include "picture/puzzle_drawing.h"

inline constexpr int SheetColumns = 6;
inline constexpr int SheetRows = 2;
inline constexpr int PuzzlesPerSheet = SheetColumns * SheetRows;

// One puzzle of a sheet: the puzzle, its number in the list, and its answers when known.
struct SheetPuzzle {
  ShownPuzzle puzzle;
  int number = 0;
  std::optional<std::int64_t> answers;
  std::optional<int> grade;  // 1 to 4, for a graded one-answer puzzle
};

// The puzzle drawn on a canvas of its own at `scale` (the kit open); check valid() on it.
std::unique_ptr<kit::Canvas> puzzlePicture(const PieceImages& images, const ShownPuzzle& puzzle,
                                           int scale);

// One sheet of up to PuzzlesPerSheet puzzles, in rows from the top left, at `scale`.
std::unique_ptr<kit::Canvas> sheetPicture(const PieceImages& images,
                                          std::span<const SheetPuzzle> puzzles, int scale);
