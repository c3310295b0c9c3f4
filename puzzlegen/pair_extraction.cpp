// The pair extraction on a settled field, by column heights: lifting a piece lowers its column's
// height, the piece is read from the field as given, and a puzzle's start field is that field
// with the cells above the heights cleared. Only the leaves allocate, into room made up front.

#include <cstdint>

#include "field/bitboard_groups.h"
#include "puzzlegen/pair_placements.h"
#include "puzzlegen/puzzle_generator.h"

namespace {

using Heights = std::array<std::uint8_t, FieldColumns>;  // entry c - 1: the height of column c

// The cells a placement lifts, as rows of its two columns.
struct LiftedRows {
  int first = 0;
  int second = 0;
};

// Lowers the heights by the placement's two pieces; false when a column runs out of pieces.
bool liftPair(Heights& heights, int index, LiftedRows& rows) {
  const int firstLane = placementColumns[index] - 1;
  const int secondLane = firstLane + placementHorizontal[index];
  if (heights[firstLane] == 0) return false;
  rows.first = heights[firstLane]--;
  if (heights[secondLane] == 0) return false;
  rows.second = heights[secondLane]--;
  return true;
}

// How many sequences of `levels` more pairs can be lifted from these heights.
std::size_t countSequences(const Heights& heights, int levels) {
  std::size_t count = 0;
  if (levels == 1) {
    for (int lane = 0; lane < FieldColumns; ++lane) count += heights[lane] >= 2 ? 1 : 0;
    for (int lane = 0; lane + 1 < FieldColumns; ++lane)
      count += heights[lane] >= 1 && heights[lane + 1] >= 1 ? 1 : 0;
    return count;
  }
  for (int index = 0; index < PlacementCount; ++index) {
    Heights lifted = heights;
    LiftedRows rows;
    if (liftPair(lifted, index, rows)) count += countSequences(lifted, levels - 1);
  }
  return count;
}

struct Extraction {
  PuzzleGenerator& generator;
  const Field& field;  // the field the outer call was given
  Heights fieldHeights;
  int turnCount;
};

void recordPair(const Extraction& extraction, int index, const LiftedRows& rows, int depth) {
  const int column = placementColumns[index];
  const int horizontal = placementHorizontal[index];
  extraction.generator.placementPath[depth] = {column, horizontal};
  extraction.generator.colorPath[depth] = {
      extraction.field.cellAt(column, rows.first),
      extraction.field.cellAt(column + horizontal, rows.second)};
}

void appendPuzzle(const Extraction& extraction, const Heights& heights) {
  Field left = extraction.field;
  for (int column = 1; column <= FieldColumns; ++column) {
    for (int row = heights[column - 1] + 1; row <= extraction.fieldHeights[column - 1]; ++row)
      left.at(column, row) = Empty;
  }
  PuzzleGenerator& generator = extraction.generator;
  const int turnCount = extraction.turnCount;
  generator.puzzles.emplace_back(
      std::vector<PairPlacement>(generator.placementPath.begin(),
                                 generator.placementPath.begin() + turnCount),
      left,
      std::vector<PairColors>(generator.colorPath.begin(),
                              generator.colorPath.begin() + turnCount));
}

void extractLevel(const Extraction& extraction, const Heights& heights, int depth) {
  for (int index = 0; index < PlacementCount; ++index) {
    Heights lifted = heights;
    LiftedRows rows;
    if (!liftPair(lifted, index, rows)) continue;
    recordPair(extraction, index, rows, depth);
    if (depth + 1 < extraction.turnCount) {
      extractLevel(extraction, lifted, depth + 1);
    } else {
      appendPuzzle(extraction, lifted);
    }
  }
}

// Above this many pairs still to lift, the puzzles are not counted before they are appended.
constexpr int MaxCountedLevels = 4;

}  // namespace

void extractPairs(PuzzleGenerator& generator, const Field& field, int depth, int turnCount) {
  Bitboard board;
  if (!isSettled(field) || (depth == 0 && !toBitboard(field, board))) {
    extractPairsPlain(generator, field, depth, turnCount);
    return;
  }
  Extraction extraction{generator, field, {}, turnCount};
  for (int column = 1; column <= FieldColumns; ++column)
    extraction.fieldHeights[column - 1] = static_cast<std::uint8_t>(columnHeight(field, column));

  // This level's placements first, so that the puzzles below them are counted before any is made.
  std::array<Heights, PlacementCount> liftedHeights{};
  std::array<LiftedRows, PlacementCount> liftedRows{};
  std::array<bool, PlacementCount> allowed{};
  const int levels = turnCount - depth;
  std::size_t puzzleCount = 0;
  for (int index = 0; index < PlacementCount; ++index) {
    liftedHeights[index] = extraction.fieldHeights;
    if (!liftPair(liftedHeights[index], index, liftedRows[index])) continue;
    if (depth == 0) {
      const int column = placementColumns[index];
      const int secondColumn = column + placementHorizontal[index];
      std::array<Lanes, CodeSlots> left = board.codes;
      Lanes& firstCode = left[codeSlot(field.cellAt(column, liftedRows[index].first))];
      firstCode = firstCode.without(cellBit(column, liftedRows[index].first));
      Lanes& secondCode = left[codeSlot(field.cellAt(secondColumn, liftedRows[index].second))];
      secondCode = secondCode.without(cellBit(secondColumn, liftedRows[index].second));
      if (anyGroupOfFour(left)) continue;
    }
    allowed[index] = true;
    if (levels <= MaxCountedLevels)
      puzzleCount += levels == 1 ? 1 : countSequences(liftedHeights[index], levels - 1);
  }
  if (levels <= MaxCountedLevels) generator.puzzles.reserve(generator.puzzles.size() + puzzleCount);

  for (int index = 0; index < PlacementCount; ++index) {
    if (!allowed[index]) continue;
    recordPair(extraction, index, liftedRows[index], depth);
    if (depth + 1 < turnCount) {
      extractLevel(extraction, liftedHeights[index], depth + 1);
    } else {
      appendPuzzle(extraction, liftedHeights[index]);
    }
  }
}
