/*
 * Renders puzzles onto canvases that the caller owns. A canvas holds either one puzzle inside a
 * margin, or a sheet of puzzles in a grid of equal cells. Each cell holds a number, a grade line
 * when any entry has a grade, the puzzle, and an answer count when it has one. All drawing happens
 * while a kit::DrawingOnto scope on the canvas is alive.
 */
#include "picture/puzzle_picture.h"

#include <algorithm>
#include <string>

#include "picture/grade_text.h"
#include "picture/screen_colors.h"

namespace {

constexpr int Margin = 10;
constexpr kit::Color NumberBlue = 0x88CCFF;

// A sheet's cell: the number's line, the puzzle below it, the answer count's line under that.
constexpr int CellWidth = PuzzleFieldWidth + 3 * Margin;
constexpr int NumberLine = 24;
constexpr int CountLine = 26;
constexpr int GradeLine = 22;  // only on a sheet with grades
// 10 + 24 + 360 + 26 + 20 gives 440; a graded sheet adds GradeLine for 462.
constexpr int CellHeight = Margin + NumberLine + PuzzleHeight + CountLine + 2 * Margin;

}  // namespace

std::unique_ptr<kit::Canvas> puzzlePicture(const PieceImages& images, const ShownPuzzle& puzzle,
                                           int scale) {
  // A puzzle with 3 pairs has a pair row 66 wide, less than the field's 120, so the canvas is 140
  // by 380.
  auto canvas = std::make_unique<kit::Canvas>(puzzleWidth(puzzle) + 2 * Margin,
                                              PuzzleHeight + 2 * Margin, scale);
  kit::DrawingOnto onto(*canvas);
  drawPuzzle(images, Margin, Margin, puzzle);
  return canvas;
}

std::unique_ptr<kit::Canvas> sheetPicture(const PieceImages& images,
                                          std::span<const SheetPuzzle> puzzles, int scale) {
  // Puzzles beyond PuzzlesPerSheet are left off the sheet.
  const int count = static_cast<int>(std::min<std::size_t>(puzzles.size(), PuzzlesPerSheet));
  const int columns = std::clamp(count, 1, SheetColumns);
  // With no puzzles, columns and rows are both 1, giving one empty cell.
  const int rows = std::max(1, (count + columns - 1) / columns);
  int cellWidth = CellWidth;
  // Every cell takes the widest puzzle's width plus 30, so the grid stays regular.
  for (int i = 0; i < count; ++i) {
    cellWidth =
        std::max(cellWidth, puzzleWidth(puzzles[static_cast<std::size_t>(i)].puzzle) + 3 * Margin);
  }
  // A single graded entry gives every cell the grade line, so the puzzles in each row line up.
  const bool graded = std::any_of(puzzles.begin(), puzzles.begin() + count,
                                  [](const SheetPuzzle& entry) { return entry.grade.has_value(); });
  const int gradeLine = graded ? GradeLine : 0;
  const int cellHeight = CellHeight + gradeLine;
  auto canvas = std::make_unique<kit::Canvas>(columns * cellWidth, rows * cellHeight, scale);
  kit::DrawingOnto onto(*canvas);
  for (int i = 0; i < count; ++i) {
    const SheetPuzzle& entry = puzzles[static_cast<std::size_t>(i)];
    // Entry i sits in grid column i % columns and grid row i / columns.
    const int x = (i % columns) * cellWidth + Margin;
    const int y = (i / columns) * cellHeight + Margin;
    kit::drawFormattedText(x, y, NumberBlue, "#%d", entry.number);
    if (entry.grade)
      kit::drawFormattedText(x, y + NumberLine, White, "%s", gradeText(*entry.grade).c_str());
    const int puzzleTop = y + NumberLine + gradeLine;
    drawPuzzle(images, x, puzzleTop, entry.puzzle);
    // The count line sits half a margin below the bottom of the puzzle.
    if (entry.answers) {
      kit::drawFormattedText(x, puzzleTop + PuzzleHeight + Margin / 2, White, "答え %lld通り",
                             static_cast<long long>(*entry.answers));
    }
  }
  return canvas;
}
