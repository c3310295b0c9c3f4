// The pair extraction on a settled field, by column heights: lifting a piece lowers its column's
// height, the piece is read from the field as given, and a puzzle's start field is that field
// with the cells above the heights cleared. Only the leaves allocate, into room made up front.

#include <algorithm>
#include <cstdint>

#include "field/bitboard_groups.h"
#include "puzzlegen/pair_placements.h"
#include "puzzlegen/pair_sequences.h"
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
      PairSequence<PairPlacement>(generator.placementPath.begin(),
                                  generator.placementPath.begin() + turnCount),
      left,
      PairSequence<PairColors>(generator.colorPath.begin(),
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

// This level's placements, each tried first: the heights it leaves, the rows it lifts, and
// whether it is allowed (at depth 0 not when a group of four is left).
struct FirstLevel {
  std::array<Heights, PlacementCount> liftedHeights{};
  std::array<LiftedRows, PlacementCount> liftedRows{};
  std::array<bool, PlacementCount> allowed{};
};

FirstLevel firstLevel(const Field& field, const Bitboard& board, const Heights& fieldHeights,
                      int depth) {
  FirstLevel level;
  for (int index = 0; index < PlacementCount; ++index) {
    level.liftedHeights[index] = fieldHeights;
    if (!liftPair(level.liftedHeights[index], index, level.liftedRows[index])) continue;
    if (depth == 0) {
      const int column = placementColumns[index];
      const int secondColumn = column + placementHorizontal[index];
      const LiftedRows& rows = level.liftedRows[index];
      std::array<Lanes, CodeSlots> left = board.codes;
      Lanes& firstCode = left[codeSlot(field.cellAt(column, rows.first))];
      firstCode = firstCode.without(cellBit(column, rows.first));
      Lanes& secondCode = left[codeSlot(field.cellAt(secondColumn, rows.second))];
      secondCode = secondCode.without(cellBit(secondColumn, rows.second));
      if (anyGroupOfFour(left)) continue;
    }
    level.allowed[index] = true;
  }
  return level;
}

Heights heightsOf(const Field& field) {
  Heights heights;
  for (int column = 1; column <= FieldColumns; ++column)
    heights[column - 1] = static_cast<std::uint8_t>(columnHeight(field, column));
  return heights;
}

// The pair a placement lifts, as a LiftedPair.
LiftedPair liftedPair(int index, const LiftedRows& rows) {
  const int lane = placementColumns[index] - 1;
  const int secondLane = lane + placementHorizontal[index];
  return {static_cast<std::uint8_t>(index),
          static_cast<std::uint8_t>(lane * FieldRows + rows.first - 1),
          static_cast<std::uint8_t>(secondLane * FieldRows + rows.second - 1)};
}

// Appends every sequence below this level, depth first.
void findLevel(const Heights& heights, int depth, int turnCount, LiftedPair* path,
               std::vector<LiftedPair>& sequences) {
  for (int index = 0; index < PlacementCount; ++index) {
    Heights lifted = heights;
    LiftedRows rows;
    if (!liftPair(lifted, index, rows)) continue;
    path[depth] = liftedPair(index, rows);
    if (depth + 1 < turnCount) {
      findLevel(lifted, depth + 1, turnCount, path, sequences);
    } else {
      sequences.insert(sequences.end(), path, path + turnCount);
    }
  }
}

}  // namespace

void extractPairs(PuzzleGenerator& generator, const Field& field, int depth, int turnCount) {
  Bitboard board;
  if (!isSettled(field) || (depth == 0 && !toBitboard(field, board))) {
    extractPairsPlain(generator, field, depth, turnCount);
    return;
  }
  Extraction extraction{generator, field, heightsOf(field), turnCount};

  // This level's placements first, so that the puzzles below them are counted before any is made.
  const FirstLevel level = firstLevel(field, board, extraction.fieldHeights, depth);
  const int levels = turnCount - depth;
  if (levels <= MaxCountedLevels) {
    std::size_t puzzleCount = 0;
    for (int index = 0; index < PlacementCount; ++index) {
      if (!level.allowed[index]) continue;
      puzzleCount += levels == 1 ? 1 : countSequences(level.liftedHeights[index], levels - 1);
    }
    generator.puzzles.reserve(generator.puzzles.size() + puzzleCount);
  }

  for (int index = 0; index < PlacementCount; ++index) {
    if (!level.allowed[index]) continue;
    recordPair(extraction, index, level.liftedRows[index], depth);
    if (depth + 1 < turnCount) {
      extractLevel(extraction, level.liftedHeights[index], depth + 1);
    } else {
      appendPuzzle(extraction, level.liftedHeights[index]);
    }
  }
}

bool findPairSequences(const Field& field, int turnCount, std::vector<LiftedPair>& sequences) {
  Bitboard board;
  if (turnCount < 1 || turnCount > MaxTurnCount || !isSettled(field) || !toBitboard(field, board))
    return false;
  const FirstLevel level = firstLevel(field, board, heightsOf(field), 0);
  if (turnCount <= MaxCountedLevels) {
    std::size_t count = 0;
    for (int index = 0; index < PlacementCount; ++index) {
      if (level.allowed[index])
        count += turnCount == 1 ? 1 : countSequences(level.liftedHeights[index], turnCount - 1);
    }
    sequences.reserve(sequences.size() + count * static_cast<std::size_t>(turnCount));
  }
  std::array<LiftedPair, MaxTurnCount> path{};
  for (int index = 0; index < PlacementCount; ++index) {
    if (!level.allowed[index]) continue;
    path[0] = liftedPair(index, level.liftedRows[index]);
    if (turnCount > 1) {
      findLevel(level.liftedHeights[index], 1, turnCount, path.data(), sequences);
    } else {
      sequences.push_back(path[0]);
    }
  }
  return true;
}
